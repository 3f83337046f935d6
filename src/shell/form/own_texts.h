#pragma once
// Fixed texts of the window that are written in code rather than read from dat/ (UTF-8).
// "\r" is the line break of a label or of the message line.

namespace verusora {

// Help panel, under the heading "ｍａｐ移動".
inline constexpr const char* help_text_map =
    "地図のボタンでダンジョンやお店へ行けるよ。ボスを倒すと次の地図が開くよ。星が集まると町にお店が"
    "増えていくよ。";
// Help panel, under the heading "ダンジョンの中".
inline constexpr const char* help_text_dungeon =
    "「すすむ」で1Km進むたびに寿命が1へるよ。絵が光ったら何かがある合図。赤と黄色の光はほうっておく"
    "とワナが作動するよ。一番奥にはボスが待っているよ。";
// Help panel, under the heading "戦闘".
inline constexpr const char* help_text_battle =
    "こうげき・まほう・とくしゅから技を選んでね。技の強さは精霊の値で決まるよ。技を使うたびに精霊は"
    "少しずつへるので、倒した敵の精霊をもらって強くなろう。";
// Help panel, under the heading "属性".
inline constexpr const char* help_text_attributes =
    "陽・水・魔・天・愛・憎・花・風・夢・呪の属性は、技の威力にかかわるよ。敵にも<星>や<猫>"
    "などの属性があって、技によって効きやすさがちがうよ。";
// Help panel, under the heading "技の修得".
inline constexpr const char* help_text_techniques =
    "技は使うたびに熟練度がたまり、10たまるとLvが上がるよ。LvUPのときに新しい技をおぼえることもある"
    "よ。Lv10になると進化する技もあるよ。";
// Help panel, under the heading "カード、剣の交換".
inline constexpr const char* help_text_cards_swords =
    "敵をカード化して手に入れたカードはカードショップで、見つけた剣はソードショップで、いろいろな物"
    "と交換してもらえるよ。";
// Help panel, under the heading "星のひみつ".
inline constexpr const char* help_text_stars =
    "星はダンジョンや星を見上げる技で手に入るよ。星が多いほど新しいお店や技や地図が開くよ。宇宙の星"
    "を集めて天へ返すのが、きみの旅の目的だよ。";
// Help panel, under the heading "ペット".
inline constexpr const char* help_text_pet =
    "星を80個集めると、おうちでペットのヂャウを飼えるよ。友情が高いほど戦闘で助けてくれるよ。生命が"
    "0になるといなくなってしまうので大切にね。";
// Help panel, under the heading "点数とｃｏｍｂｏ".
inline constexpr const char* help_text_score_combo =
    "敵を倒すとｃｏｍｂｏが＋１死ぬと０に戻るよ。獲得点数×ｃｏｍｂｏが加算されるよ！";

// Title screen, the subtitle line under the title.
inline constexpr const char* title_subtitle = "～星を空へ返す物語～";
// Title screen, the release line (year and month between wave dashes).
inline constexpr const char* title_release_line = "～２０２６年１２月～";

// Ranking panel, the read-only field of the ranking site's address.
inline constexpr const char* ranking_site_address = "http://verusora.example.jp/ranking/";
// Ranking panel, the read-only field of the ranking mail address.
inline constexpr const char* ranking_mail_address = "ranking@verusora.example.jp";

// Ending panel end_l, beside portrait pic0.bmp.
inline constexpr const char* ending_portrait_0 =
    "ソルディン・スターダンス：星の一族の長。でこぴんひとつで彗星の向きを変えたという。口はわるいが"
    "、だれよりも星にやさしい。";
// Ending panel end_l, beside portrait pic1.bmp.
inline constexpr const char* ending_portrait_1 =
    "スター・スターダンス：ソルディンの娘。流れ星に乗って旅をするのが好き。日記には、ヘビ使いの子の"
    "ことばかり書いてある。";
// Ending panel end_l, beside portrait pic2.bmp.
inline constexpr const char* ending_portrait_2 =
    "ラアラ・スターダンス：星の一族の歌い手。彼女が歌うと天の川が鳴る。新しい宇宙の子守歌は、彼女が"
    "作った。";
// Ending panel end_l, beside portrait pic3.bmp.
inline constexpr const char* ending_portrait_3 =
    "ビクトリードール：魔法のステッキを持った猫人形。にゃーんと鳴くたびに星の色が変わる。ひとつだけ"
    "、変わらない色の星がある。";

// Message line, when a quotation item (type 34) of value 0..6 is read.
inline constexpr const char* quotation_texts[7] = {
    // 0: the start item, a letter from home
    "『星がすきなおまえへ。\rおなかがすいたらパンを、\rさびしくなったら空を。\rどんなに遠くへ行って"
    "も、\r星はおなじ星だよ。\r　　　ばあちゃんより』",
    // 1: the book of the star map
    "『星の地図は毎晩かわる。\r星は動かぬものではなく、\r帰る場所をさがして\r旅をしているのだから。"
    "』\r　　　――『星の地図』より",
    // 2: the book of cat poems
    "『ねこは　ほしを　なめる\rほしは　ちょっと　あまい\rだから　ねこの　した "
    "は\rざらざら　している』\r　　　――『猫の詩集』より",
    // 3: the moon post office
    "『宛名のない手紙は、\rぜんぶ月にとどきます。\r月の郵便局では、\rそれを星にして\r空へ配達するの"
    "です。』\r　　――『月の郵便局』より",
    // 4: how to keep a pet
    "『ヂャウは、ほめると\r大きくなる。\rしかると小さくなる。\rいっしょに星を見ると、\rいちばん大き"
    "くなる。』\r――『ヂャウの飼い方』より",
    // 5: heaven and the demon world
    "『天界は、おわりを望み、\r魔界は、つづきを望む。\rどちらも宇宙を\r愛しているのだ。\rむずかしい"
    "ことに。』\r　――『天界と魔界』より",
    // 6: the last star
    "『最後の星は、\rいちばん小さくて、\rいちばんあたたかい。\rそれを空へ返すのは……』\r\r（この先は"
    "やぶれている）",
};

// Home panel f_moji: the description of each picture under the pointer (title, "\r", story).
// home_images 0..9: figures 0..9.
inline constexpr const char* home_text_image1 =
    "グーグー\rいつも眠っている夢の子。眠りながら星の数をかぞえていて、ときどき数えまちがえてはうな"
    "される。";
inline constexpr const char* home_text_image2 =
    "ﾊｼﾞﾒﾛﾎﾞｯﾄ血しぶきver."
    "\r赤いペンキをかぶったハジメロボット。本人は「戦いのあと」を演出したつもりらしい。";
inline constexpr const char* home_text_image3 =
    "ビジョン\r未来が見えるという占い師。宇宙のおわりは当てたが、あしたの天気はいつも外れる。";
inline constexpr const char* home_text_image4 =
    "イチゴ\r劇団いちごの看板女優、苺ちゃんのふだん着のすがた。今日もセリフを練習している。";
inline constexpr const char* home_text_image5 =
    "ｼｭｰﾃｨﾝｸﾞ･ﾌﾗﾜｰ\r争いを好まない花の精。花びらを一枚ちぎるごとに、どこかで流れ星がひとつ落ちる。";
inline constexpr const char* home_text_image6 =
    "ハリー中尉\r月の港の警備隊長。自慢のひげは、宇宙船の風見にもなる。";
inline constexpr const char* home_text_image7 =
    "マクベス\r苺ちゃんが演じるマクベス。王冠がちょっと大きい。クリックすると、舞台の上で勝負をいど"
    "まれる。";
inline constexpr const char* home_text_image8 =
    "ｵｸﾀﾋﾞｱﾝ女王ver.\r星の海を治めた女王オクタビアン。玉座の上でも、いつも窓の外の星を見ていた。";
inline constexpr const char* home_text_image9 =
    "オクタビアン\r王冠をはずして星を見上げるオクタビアン。この人形を見ていると、なぜか空を見上げた"
    "くなる。";
inline constexpr const char* home_text_image10 =
    "ロラン\r旅の吟遊詩人。竪琴の弦が一本たりないのは、最後の一本を星にして空へ返したから。";
// home_images 10..15: figures 10..15, which can be fought.
inline constexpr const char* home_text_image11 =
    "ヂャウ最終形態バージョン\rかわいがりすぎて育ちすぎたヂャウ。クリックすると、じゃれてくる。本気"
    "で。";
inline constexpr const char* home_text_image12 =
    "ビクトリー変色前バージョン\r色が変わる前の猫人形ビクトリー。にゃーんと鳴くと何でも起こる。クリ"
    "ックすると勝負。";
inline constexpr const char* home_text_image13 = "オーロラ\r夜空をまとうアサシン。音もなく近づき、"
                                                 "音もなく去る。クリックすると勝負をいどまれる。";
inline constexpr const char* home_text_image14 =
    "ｵｸﾀﾋﾞｱﾝ若き日ver."
    "\r愛する人を待っていたころの女王。待ちくたびれて、ちょっと機嫌がわるい。クリックすると勝負。";
inline constexpr const char* home_text_image15 =
    "Ｍ・機械人間ver."
    "\rｍ刻印のＭが体を機械にかえたすがた。ビンティカへの愛だけは、機械にできなかった。";
inline constexpr const char* home_text_image16 =
    "ﾊｼﾞﾒﾛﾎﾞｯﾄﾉｰﾏﾙver."
    "\r竹原回路で動くロボット。ときどき時間を止めるが、止めたことを自分でも忘れる。";
// toy16, toy17, toy99: figures 16, 17 and 99.
inline constexpr const char* home_text_toy16 =
    "ローズ\r星売りの娘ローズ。売れ残った星を、夜ごと一つずつ空へ返している。ばらの香りつき。";
inline constexpr const char* home_text_toy17 =
    "ニュース\r宇宙のおわりを伝えた新聞記者。見出しは「あした、宇宙はおやすみします」。";
inline constexpr const char* home_text_toy99 =
    "林\rダンジョンの壁にいたずら書きをして回る、なぞの人物。だれもその顔を見たことがない。";
// pic20..pic28: the paintings.
inline constexpr const char* home_text_pic20 = "絵画【ミサイリスト神話】\r星の力を矢にかえて放つ禁"
                                               "断の技。その使い手たちが宇宙をかけた神話の一場面。";
inline constexpr const char* home_text_pic21 = "絵画【ビクトリー】\rステッキをかかげる猫人形ビクト"
                                               "リー。絵の具が乾くたびに、猫の色が少しずつ変わる。";
inline constexpr const char* home_text_pic22 = "絵画【ｼｭｰﾃｨﾝｸﾞ･ｽﾀｰ】\r燃えつきる流れ星。描いた画家"
                                               "は、その星の最後の光をずっと覚えていたという。";
inline constexpr const char* home_text_pic23 = "絵画【エウテルペ】\r音楽の女神エウテルペ。レン・オ"
                                               "クルは、この絵の前でしかピアノを弾かなかった。";
inline constexpr const char* home_text_pic24 =
    "絵画【夢】\rだれかの夢を描いた絵。見る人によって、描いてあるものがちがうらしい。";
inline constexpr const char* home_text_pic25 =
    "絵画【エリス】\r泉の女神エリス。その泉の水は、飲むと寿命がのびるという。";
inline constexpr const char* home_text_pic26 =
    "絵画【魔女】\r星をほうきで掃き集める魔女。集めた星は、こっそり子どもの枕もとに置いていく。";
inline constexpr const char* home_text_pic27 =
    "絵画【聖戦士・別れの曲】\r剣をおき、竪琴を手にした聖戦士。戦いのおわりに弾いた曲が、この絵の題"
    "名になった。";
inline constexpr const char* home_text_pic28 = "絵画【ガニメデ・シシ】\rヘビ使いの長老で、きみのお"
                                               "じいさん。若いころは星をつかまえる名人だった。";
// memory27..memory31: the memory badges.
inline constexpr const char* home_text_memory27 =
    "属性のメモリー\r十の属性をすべてきわめた記念。陽と水も、魔と天も、きみの中では仲良しだ。";
inline constexpr const char* home_text_memory28 =
    "時間のメモリー\r長い長い旅の記念。グーグーが999回眠って起きるあいだ、きみは星を探していた。";
inline constexpr const char* home_text_memory29 =
    "アイテムのメモリー\rこの宇宙のすべての道具を手にした記念。石ころも、へびのぬけがらも、宝物だっ"
    "た。";
inline constexpr const char* home_text_memory30 =
    "星のメモリー\r9999個の星を集めた記念。空にはもう、きみの知らない星はない。";
inline constexpr const char* home_text_memory31 =
    "レベルのメモリー\rLv999に達した記念。これ以上強くなると、でこぴんで宇宙がこわれてしまう。";

} // namespace verusora
