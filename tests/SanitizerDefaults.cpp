// Linked into every program of a sanitized build, so that it behaves the same however it is started.
extern "C" {

// A failed library assertion aborts, and should say where.
const char* __asan_default_options() { return "handle_abort=1"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// gettext keeps the name of each catalogue that it has read, SDL never shuts D-Bus down, and fontconfig holds its
// settings by offsets, which the leak checker cannot follow.
const char* __lsan_default_suppressions() { return "leak:libgettextpo\nleak:libfontconfig\nleak:libdbus-1\n"; }
}
