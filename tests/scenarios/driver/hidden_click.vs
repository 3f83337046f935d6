start
click BitBtn2
