// The exchange library is filled by its subsystem; this file keeps it buildable.
