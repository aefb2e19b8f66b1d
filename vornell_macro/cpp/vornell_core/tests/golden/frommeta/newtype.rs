// A newtype hands the whole item to its inner type; the parameter it uses is bounded.
struct Wrapper<T>(T);
