start
shot title
