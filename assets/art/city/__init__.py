"""The city that the child rebuilds. `landscape` says where things go, `buildings` how each is put together."""
