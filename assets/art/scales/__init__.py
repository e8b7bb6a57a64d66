"""The balance lesson."""
