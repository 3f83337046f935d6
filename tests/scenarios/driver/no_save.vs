# The first start without a save file plays from a new-game record; its one draw takes the
# forced value, so none is left over.
rand 42
start
expect visible start_box
expect music claping.mid
expect message_delay_ms 600
expect money 0
