//! Builds the C++ core through CMake, optimised whatever cargo's profile says, and links it
//! statically into the proc-macro.
//!
//! The CMake tree is the repository's `build/` when it holds an optimised, uninstrumented
//! configuration, so the C++ is compiled once for CMake and cargo alike; otherwise a tree of our
//! own in OUT_DIR. Only `vornell_bridge` and what it needs are built. CMake writes the static
//! libraries to link, in link order, and their source folders into `vornell_bridge_link.txt`, so
//! no list of files or libraries is kept here.

use std::env;
use std::fs::{self, File};
use std::path::{Path, PathBuf};
use std::process::Command;

const LINK_FILE: &str = "vornell_bridge_link.txt";

fn main() {
    let manifest =
        PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("cargo sets CARGO_MANIFEST_DIR"));
    let root = manifest
        .parent()
        .expect("vornell_macro sits inside the repository")
        .to_path_buf();
    let shared = root.join("build");
    let (tree, own) = if reusable(&shared) {
        (shared, false)
    } else {
        (
            PathBuf::from(env::var_os("OUT_DIR").expect("cargo sets OUT_DIR")).join("cxx"),
            true,
        )
    };
    fs::create_dir_all(&tree).unwrap_or_else(|e| panic!("cannot create {}: {e}", tree.display()));
    {
        // Two cargo builds may share `build/`; one CMake run at a time in it.
        let _lock = lock(&tree);
        configure(&root, &tree, own);
        run(Command::new("cmake")
            .arg("--build")
            .arg(&tree)
            .args(["--target", "vornell_bridge", "--parallel"])
            .arg(env::var("NUM_JOBS").unwrap_or_else(|_| "2".to_owned())));
    }
    let link = fs::read_to_string(tree.join(LINK_FILE)).unwrap_or_else(|e| {
        panic!(
            "CMake did not write {}: {e}",
            tree.join(LINK_FILE).display()
        )
    });
    emit_links(&link);
    emit_watches(&root, &link);
}

/// Whether a CMake tree exists at `dir` and builds optimised code without sanitizers.
fn reusable(dir: &Path) -> bool {
    let Ok(cache) = fs::read_to_string(dir.join("CMakeCache.txt")) else {
        return false;
    };
    let value = |key: &str| {
        cache
            .lines()
            .find_map(|line| {
                line.strip_prefix(key)
                    .and_then(|rest| rest.split_once('='))
                    .map(|(_, v)| v.trim().to_owned())
            })
            .unwrap_or_default()
    };
    // An empty build type is the project's default, RelWithDebInfo.
    let optimised = matches!(
        value("CMAKE_BUILD_TYPE:").as_str(),
        "" | "Release" | "RelWithDebInfo"
    );
    optimised && value("VORNELL_SANITIZE:") != "ON" && value("VORNELL_FUZZ:") != "ON"
}

/// Configures every time: CMake notices new library folders only when it runs.
fn configure(root: &Path, tree: &Path, own: bool) {
    let mut cmake = Command::new("cmake");
    cmake.arg("-S").arg(root).arg("-B").arg(tree);
    if own {
        if on_path("ninja") {
            cmake.args(["-G", "Ninja"]);
        }
        if let Some(cxx) = env::var_os("CXX").filter(|c| !c.is_empty()) {
            cmake.arg(format!("-DCMAKE_CXX_COMPILER={}", cxx.to_string_lossy()));
        } else if on_path("g++-12") {
            cmake.arg("-DCMAKE_CXX_COMPILER=g++-12");
        }
        cmake.args([
            "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
            "-DVORNELL_TESTS=OFF",
            "-DVORNELL_BENCH=OFF",
            "-DVORNELL_FUZZ=OFF",
            "-DVORNELL_SANITIZE=OFF",
        ]);
    }
    run(&mut cmake);
}

fn on_path(program: &str) -> bool {
    env::var_os("PATH")
        .is_some_and(|path| env::split_paths(&path).any(|dir| dir.join(program).is_file()))
}

fn run(command: &mut Command) {
    let output = command
        .output()
        .unwrap_or_else(|e| panic!("cannot run {command:?} ({e}); CMake and a C++20 compiler are needed, see scripts/setup.sh"));
    if !output.status.success() {
        eprintln!("{}", String::from_utf8_lossy(&output.stdout));
        eprintln!("{}", String::from_utf8_lossy(&output.stderr));
        panic!("{command:?} failed with {}", output.status);
    }
}

/// Static libraries first, each before those it needs, then the C++ runtime.
fn emit_links(link: &str) {
    for path in entries(link, "lib") {
        let path = Path::new(path);
        let dir = path.parent().expect("a library path has a folder");
        let stem = path
            .file_stem()
            .and_then(|s| s.to_str())
            .expect("a library path has a name");
        let name = stem.strip_prefix("lib").unwrap_or(stem);
        println!("cargo:rustc-link-search=native={}", dir.display());
        println!("cargo:rustc-link-lib=static={name}");
    }
    let runtime = if env::var("CARGO_CFG_TARGET_VENDOR").as_deref() == Ok("apple") {
        "c++"
    } else {
        "stdc++"
    };
    println!("cargo:rustc-link-lib=dylib={runtime}");
}

/// Re-run when a C++ source, a CMake file or a linked library changes.
fn emit_watches(root: &Path, link: &str) {
    for dir in entries(link, "src") {
        println!("cargo:rerun-if-changed={dir}");
    }
    for lib in entries(link, "lib") {
        println!("cargo:rerun-if-changed={lib}");
    }
    // The files that decide which folders become libraries.
    for path in ["CMakeLists.txt", "cmake", "vornell_macro/CMakeLists.txt"] {
        let path = root.join(path);
        if path.exists() {
            println!("cargo:rerun-if-changed={}", path.display());
        }
    }
    println!("cargo:rerun-if-env-changed=CXX");
}

fn entries<'a>(link: &'a str, tag: &'a str) -> impl Iterator<Item = &'a str> + 'a {
    link.lines()
        .filter_map(move |line| line.strip_prefix(tag)?.strip_prefix(' '))
}

#[cfg(unix)]
fn lock(dir: &Path) -> File {
    use std::os::unix::io::AsRawFd;
    extern "C" {
        fn flock(fd: i32, operation: i32) -> i32;
    }
    const LOCK_EX: i32 = 2;
    let file = File::create(dir.join(".cargo-build.lock")).expect("cannot create the build lock");
    // SAFETY: flock on a descriptor we own; the lock goes with the file when it is dropped.
    if unsafe { flock(file.as_raw_fd(), LOCK_EX) } != 0 {
        panic!("cannot lock {}", dir.display());
    }
    file
}

#[cfg(not(unix))]
fn lock(dir: &Path) -> File {
    File::create(dir.join(".cargo-build.lock")).expect("cannot create the build lock")
}
