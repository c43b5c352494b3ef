// the last run
