rand 3
start
rand 4 5
