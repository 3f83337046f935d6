# An enemy's cat puts the hero to sleep; the hero sleeps through a turn, wakes, casts まじゅつ
# and wins.
start
answer yes
rand 42
click Button1
click Button65
answer yes
rand 17
click Button63
wait 10
click map2
set spirit_effect 0
set technique_table[16] 1

# A step meets ポルカ (the hero moves first); it is made a job-5 caster with MP for its cat.
rand 1 5 4 4 0 5 0 2 0 3 7
click Button27
expect visible battle_box
set slot 1 job 5
set slot 1 mp 10
set slot 1 max_mp 10
set hero_mp 6
set hero_hp 30

# まじゅつ; then the enemy's cat 白川冷子 (value 10 of 11) lays sleep (1 of 4); the hero sleeps on
# (1 of 3), the enemy misses (value 9), and the hero wakes (0 of 3); no ally (5 of 50).
click w2_b
expect visible w8
move w8
rand 10 1 1 9 0 5
click w8
expect said "【いやしの露】を唱えた"
expect said "リリア・シシは4回復した"
expect said "猫召喚>白川冷子"
expect said "リリア・シシは眠ってしまった"
expect said "リリア・シシは眠っている････"
expect said "でこぴん>Lv1でこぴん\r\rミスした"
expect said "リリア・シシは目を覚ました！"
expect message "リリア・シシの攻撃"
expect hero_status 0
expect slot 1 mp 7
expect visible battle_box
expect visible w1_b
expect visible w2_b

# Awake, the hero casts まじゅつ again; the enemy misses.
click w2_b
move w8
rand 9 5
click w8
expect said "リリア・シシは4回復した"
expect hero_hp 38
expect hero_mp 0
expect message "リリア・シシの攻撃"

# A critical でこぴん fells ポルカ; the spirit offer is declined.
click w1_b
move w1
click w1
answer no
rand 2 0 1 3 0 3 3 5
click e1
expect said "ポルカを倒した"
expect hidden battle_box
expect visible danjyon_box
