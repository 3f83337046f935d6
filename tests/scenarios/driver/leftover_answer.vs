start
answer yes
answer no
