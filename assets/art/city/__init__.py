"""The city that the child rebuilds. `landscape` says where everything goes, and `buildings` how a building is put together."""
