// Part of every sanitized program. It names the system's libraries that keep memory of their own until the process
// ends. Libraries that allocate on our behalf, SDL for one, must stay off the list: their leaks would be ours.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The leak checker's own record of dynamic thread-local blocks misreads this C library's, and its scan of a made-up
// range then crashes at exit, depending only on how memory happens to be laid out. Those blocks are ordinary heap
// blocks reached through the thread's own tables, so the scan finds what they point to without that record. The
// address sanitizer reads this option, not the leak checker.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
