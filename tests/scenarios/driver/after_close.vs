# After the window closed, checks still run; actions do not.
start
close
expect music claping.mid
expect visible start_box
click BitBtn3
