// Part of every sanitized program. It names the system's libraries that keep memory of their own until the process
// ends. Libraries that allocate on our behalf, SDL for one, must stay off the list: their leaks would be ours.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
