// Leak-checker defaults linked into every test executable.
//
// The leak checker's scan of thread-local storage crashes ("Tracer caught
// signal 11") on the TLS blocks of the GL driver, which Mesa loads with
// dlopen, depending on nothing more than the size of the environment: the
// same test passes in one shell and fails under CTest. Leaving TLS out of
// the scan removes the crash; the blocks it then reports are the dynamic
// loader's own (its table of opened libraries, the text of the last dlerror),
// reachable only from TLS and owned by no code of ours.
extern "C" char const* __lsan_default_options() {
    return "use_tls=0";
}

extern "C" char const* __lsan_default_suppressions() {
    return "leak:add_to_global_resize\n"
           "leak:_dlerror_run\n"
           "leak:_dl_exception_create\n";
}
