# A figure bought in the toy shop stands in the home, describes itself under the pointer and,
# clicked, starts its battle.
start
click Button39
set stars 12
set money 50000
set score 0
set combo 0
wait 10
click Button14
expect visible toy_b
click toy_b
expect visible toy_box
expect hidden shop_box
expect rows toy_list 8
click Button84
expect sound off1.wav
expect message "何も選択されていないよ？"
pick toy_list 6
expect text toy_about2 "マクベス"
expect text toy_about3 "＞1800円"
click Button84
expect sound 2.wav
expect said "【マクベス】のＳＲフィギュアを購入した"
expect money 48200
expect figure_owned[6] 1
expect score 110
click Button84
expect message "それはもうもってるよ？"
expect money 48200
click Button41
expect visible shop_box
expect hidden toy_box
click Button15

# At home the figure stands on its shelf; the others stay hidden.
click Button23
expect visible Image7
expect hidden Image1
expect hidden Image11
move Image7
expect text f_moji "マクベス\r苺ちゃんが演じるマクベス。王冠がちょっと大きい。クリックすると、舞台の上で勝負をいどまれる。"
move my_box
expect text f_moji ""
click Image7
expect hidden my_box
expect visible danjyon_box
expect message "････リリア・シシは苺ちゃんとの戦いに侵入した"
expect dungeon_number 21
