# The spirit shop and the class change: a spirit bought by its price, a class refused and then
# taken, the way back through the shop menu.
start
answer yes
rand 42
click Button1
click Button65
answer yes
rand 17
click Button63
expect visible map_box
set stars 55
set hero_level 30
set money 2600
wait 10
click Button14
expect visible aiko_b
expect visible wat_b
click aiko_b
expect visible aiko_box
expect visible aiko_b4
expect hidden aiko_b5
expect text aiko_b1l "500円／（弱）　経験値up"
rand 2
click aiko_b4
expect message "精霊【少年天使】を購入した"
expect spirit_name "少年天使"
expect spirit_effect 5
expect spirit_value 77
expect money 1100
click aiko_b4
expect message "お金が足りないヨ"
expect sound off1.wav
click Button85
expect visible shop_box
click wat_b
expect visible wat_box
expect text wat_b1 "ﾐｻｲﾘｽﾄ"
expect hidden wat_b4
expect text moji_l "ﾏｰﾗｰ「1000円でクラスチェンジできるわよ。でもＬＶと星がそれぞれ一定以上ないとダメだけどね！」"
click wat_b3
expect message "必要なＬｖと星が足りないよ"
click wat_b2
expect message "クラスが【アサシン】になった！"
expect sound on1.wav
expect current_class 2
expect money 100
click wat_b2
expect message "君は今このクラスだよ？"
click wat_b1
expect message "クラスチェンジには1000円必要よ"
expect current_class 2
click Button7
expect hidden wat_box
expect visible shop_box
