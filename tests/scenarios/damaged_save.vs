# A save whose third line is not a number: the load fails in the error box and the rest of
# the start-up is skipped, so the name read so far stays and no music starts.
write dat/10.wav "リリア\n精霊\nabc\n"
start
expect hero_name "リリア"
expect music none
expect visible Form1
