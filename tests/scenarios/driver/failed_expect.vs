start
expect money 0
expect money 5
expect money 0
