# A pet adopted at home once the hero has 80 stars, its panel opened and closed, and a second
# pet refused.
start
click Button39
expect visible map_box
set stars 80
set combo 0
wait 10
click Button23
expect sound 1.wav
expect visible my_box
expect hidden map_box
expect visible bokujyo_b
# Friendship 3, strength 1 + 2, the name list's row 10 kept, life 8 + 1.
rand 3 2 10 50 1
click bokujyo_b
expect sound on1.wav
expect message "ペットができた！！"
expect item_owned[300] 1
expect pet_friendship 3
expect pet_strength 3
expect pet_wisdom 1
expect pet_name "ノクト"
expect pet_life 9
wait 10
expect visible pet_b
expect text p_state_l "▼ノクトちゃん-----------------\r友情：3\r強さ：3\r賢さ：1\r生命：9\r\rご機嫌斜めのようだ"
click pet_b
expect visible p_box
click BitBtn6
expect hidden p_box
click bokujyo_b
expect sound off1.wav
expect message "既にペットがいます。"
expect pet_name "ノクト"
click Button24
expect visible map_box
expect hidden my_box

# The pet gone, its button stays hidden and the panel cannot open.
set item_owned[300] 0
wait 10
expect hidden pet_b
