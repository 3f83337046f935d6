# The name panel refuses an empty name with a plain box; a No keeps the panel.
start
answer yes
click Button1
click Button63
expect sound off1.wav
expect asked "名前を入力してください"
type name_e "　"
answer no
click Button63
expect visible name_box
expect hero_name "リリア・シシ"
type name_e "ＡＢＣＤＥＦＧ"
expect text name_e "ＡＢＣＤＥ"
