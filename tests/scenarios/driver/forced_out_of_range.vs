# Without a save file the start draws the new game's money with random(100).
rand 100
start
