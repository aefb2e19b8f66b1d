//! Compiles the plug-in's C++ with the `cc` crate and links it statically into the proc-macro.
//!
//! Every folder of `cpp/` that has a `src/` is one library; its sources are every `.cpp` below
//! that `src/`, found the way the CMake build finds them, so there is no list of files here.
//! Each library becomes one translation unit that includes its sources (the small libraries
//! share one): the same inline and template code is then compiled once per library instead of
//! once per file, which is most of the cost of a user's first build. Nothing is written outside
//! OUT_DIR.

use std::env;
use std::fs;
use std::path::{Path, PathBuf};

/// The optimisation level of the core. The derive spends almost all of its time in the
/// compiler checking the generated code, so the core's speed barely shows there, while its
/// build time is paid by every user. With g++ 12, -Og compiled the core in 24 s of CPU against
/// 29 s at -O1, 40 s at -O2 and 29 s at -O0 (whose objects are ten times larger), and a crate of
/// derives checked as fast as with -O2; at -O0 the derives took half as long again.
const OPT_LEVEL: &str = "g";

/// Libraries with fewer bytes of sources than this share one unit: for them, parsing the
/// standard headers is most of the compile, and a shared unit parses them once (tokens, quote,
/// case_rules, entry and bridge took 2.7 s together against 4.8 s apart).
const SHARED_UNIT_BYTES: u64 = 64 * 1024;

fn main() {
    let manifest =
        PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").expect("cargo sets CARGO_MANIFEST_DIR"));
    let out = PathBuf::from(env::var_os("OUT_DIR").expect("cargo sets OUT_DIR"));
    let cpp = manifest.join("cpp");
    let libraries = libraries(&cpp);

    let mut build = cc::Build::new();
    build
        .cpp(true)
        .debug(false)
        .opt_level_str(OPT_LEVEL)
        // Our own build checks every warning as an error; here a newer compiler's new warning,
        // or an optimiser's false positive, must not reach a user's build log.
        .warnings(false)
        .define("NDEBUG", None);
    require_cxx20(&build);
    build.std("c++20");
    // g++ collects its garbage whenever its heap has grown by a share past 128 MB; compiling the
    // syntax unit (800 MB at the peak) spent a fifth of its time collecting. Collecting past
    // 1 GB only gives that time back for about 250 MB more at the peak. Clang has no such
    // collector.
    if build
        .try_get_compiler()
        .is_ok_and(|compiler| compiler.is_like_gnu())
    {
        build
            .flag("--param=ggc-min-expand=400")
            .flag("--param=ggc-min-heapsize=1048576");
    }
    for library in &libraries {
        build.include(library.include_dir());
    }
    for unit in units(&libraries, &out) {
        build.file(unit);
    }
    if let Err(error) = build.try_compile("vornell_bridge") {
        panic!("vornell: compiling its C++ failed: {error}");
    }
    println!("cargo:rerun-if-changed={}", cpp.display());
}

/// Stops with a message that names what is missing, before any long compile starts.
fn require_cxx20(build: &cc::Build) {
    let compiler = build
        .try_get_compiler()
        .map(|tool| tool.path().display().to_string())
        .unwrap_or_else(|_| "c++".to_owned());
    match build.is_flag_supported("-std=c++20") {
        Ok(true) => {}
        Ok(false) => panic!(
            "vornell needs a C++20 compiler: `{compiler}` does not accept -std=c++20. \
             Install g++ 12 or clang 14 (or newer) and name it in HOST_CXX or CXX."
        ),
        Err(error) => panic!(
            "vornell needs a C++20 compiler, and `{compiler}` could not be run ({error}). \
             Install g++ 12 or clang 14 (or newer) and name it in HOST_CXX or CXX."
        ),
    }
}

/// A library's folder and its sources, found once.
struct Library {
    name: String,
    root: PathBuf,
    sources: Vec<PathBuf>,
    source_bytes: u64,
}

impl Library {
    fn new(root: PathBuf) -> Self {
        let mut sources = Vec::new();
        collect_sources(&root.join("src"), &mut sources);
        sources.sort();
        let source_bytes = sources
            .iter()
            .filter_map(|source| fs::metadata(source).ok())
            .map(|metadata| metadata.len())
            .sum();
        let name = root
            .file_name()
            .expect("a folder has a name")
            .to_string_lossy()
            .into_owned();
        Library {
            name,
            root,
            sources,
            source_bytes,
        }
    }

    /// Public headers sit in `include/`; a library without one includes from `src/`.
    fn include_dir(&self) -> PathBuf {
        let include = self.root.join("include");
        if include.is_dir() {
            include
        } else {
            self.root.join("src")
        }
    }
}

/// Writes the translation units: one per library, in the order of the libraries, except that
/// the small libraries share one, written last.
fn units(libraries: &[Library], out: &Path) -> Vec<PathBuf> {
    let (large, small): (Vec<&Library>, Vec<&Library>) = libraries
        .iter()
        .partition(|library| library.source_bytes > SHARED_UNIT_BYTES);
    let mut units: Vec<PathBuf> = large
        .iter()
        .map(|library| write_unit(out, &library.name, &library.sources))
        .collect();
    let shared: Vec<PathBuf> = small
        .iter()
        .flat_map(|library| library.sources.iter().cloned())
        .collect();
    if !shared.is_empty() {
        units.push(write_unit(out, "small_libraries", &shared));
    }
    units
}

/// Writes a translation unit that includes `sources` and returns its path.
fn write_unit(out: &Path, name: &str, sources: &[PathBuf]) -> PathBuf {
    let mut text =
        String::from("// Generated by the build script: one unit for whole libraries.\n");
    for source in sources {
        let path = source
            .to_str()
            .expect("source paths are UTF-8")
            .replace('\\', "/");
        text.push_str(&format!("#include \"{path}\"\n"));
    }
    let unit = out.join(format!("{name}_unit.cpp"));
    if fs::read_to_string(&unit).ok().as_deref() != Some(text.as_str()) {
        fs::write(&unit, text).unwrap_or_else(|e| panic!("cannot write {}: {e}", unit.display()));
    }
    unit
}

/// The folders of `cpp/` that hold sources, largest first, so that with parallel jobs the
/// longest compiles start first (the linker does not mind the order: all go into one archive).
fn libraries(cpp: &Path) -> Vec<Library> {
    let entries =
        fs::read_dir(cpp).unwrap_or_else(|e| panic!("cannot read {}: {e}", cpp.display()));
    let mut libraries: Vec<Library> = entries
        .filter_map(|entry| entry.ok())
        .map(|entry| entry.path())
        .filter(|path| path.join("src").is_dir())
        .map(Library::new)
        .collect();
    libraries.sort_by_key(|library| std::cmp::Reverse(library.source_bytes));
    libraries
}

fn collect_sources(dir: &Path, sources: &mut Vec<PathBuf>) {
    let entries =
        fs::read_dir(dir).unwrap_or_else(|e| panic!("cannot read {}: {e}", dir.display()));
    for entry in entries.filter_map(|entry| entry.ok()) {
        let path = entry.path();
        if path.is_dir() {
            collect_sources(&path, sources);
        } else if path.extension().is_some_and(|ext| ext == "cpp") {
            sources.push(path);
        }
    }
}
