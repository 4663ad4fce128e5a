// The target that owns the shared precompiled header (see Project.cmake); it has no code.
