// Linked into every program of a sanitized build, so that it behaves the same however it is started.
extern "C" {

// A failed library assertion aborts, and should say where.
const char* __asan_default_options() { return "handle_abort=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

const char* __lsan_default_suppressions() {
  return "leak:libgettextpo\n"   // Keeps the name of each catalogue that it has read, and the text of an error.
         "leak:libfontconfig\n"  // Holds its settings by offsets, which the checker cannot follow.
         "leak:libdbus-1\n";     // SDL never shuts it down.
}

// The libraries that SDL loads stay loaded, or what their globals hold would look lost.
int dlclose(void*) { return 0; }
}
