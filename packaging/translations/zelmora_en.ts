<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<!-- The English texts of the window: the menu captions, the boxes' titles and texts, the
     held board's line. The
     source texts are the program's own. The error box's title "error" stays the same in
     every language and so has no entry. -->
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>ｹﾞｰﾑ(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>Play Easy Mode</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>Clear Pick Mark</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>Press P or click the board to go on</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Quit Zelmora</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Hi-Scores</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>Show Hi-Scores</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>Erase Hi-Scores</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <translation>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Error%1 has occurred. Click [OK] to quit.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。ｵﾌﾟｼｮﾝ メニューの「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Click two tiles of the same kind, anywhere on the board, one after the other: the pair is taken away and the tiles above them drop down. Tiles dealt face down show their face only while they are picked, so remember what you saw. Each round runs against a clock that is shorter from round to round; clearing the board adds the time left, times the round number, to your points, and the next round starts at once. The game is over when the time runs out. Give Up ends the game and enters your points in the table of the five best scores if they are high enough. The easy mode has no clock and no points. P or the Pause key pauses the game and hides the board; press it again, or click the board, to go on. Switching to another window or minimising pauses it too. F11 switches full screen on and off. The arrow keys move a cursor over the board, and Space or Return picks the tile under it; Ctrl+G gives up. Ctrl+N starts a game, Ctrl+Q quits, and F1 shows this text while no game runs. In the Options menu, Sound turns the game's sounds off and on, and Clear Pick Mark rings each picked tile in a colour of its own; both are kept for the next start.</translation>
    </message>
</context>
</TS>
