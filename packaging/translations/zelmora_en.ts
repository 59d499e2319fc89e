<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Hi-Scores</translation>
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
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Quit Zelmora</translation>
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
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Error%1 has occurred. Click [OK] to quit.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 the Zelmora developers

Free software under the GNU General Public License, version 3 or later.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>Click two tiles of the same kind, anywhere on the board, one after the other: the pair is taken away and the tiles above them drop down. Tiles dealt face down show their face only while they are picked, so remember what you saw. Clearing the board adds the time left, times the round number, to your points, and the next round starts at once, with less time. The game is over when the time runs out or when you give up; the five best scores are kept. The easy mode has no clock and no points.

P, Pause: pause and hide the board; P or a click on it goes on
Arrow keys: move the cursor over the board
Space, Return: pick the tile under the cursor
Ctrl+G: give up
Ctrl+N: new game
Ctrl+Q: quit
F11: full screen on and off
F1: this text, while no game runs</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>cannot be saved: the disk is full</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>cannot be saved</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>is in use by another program</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>is a damaged bitmap file</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>is not a bitmap file</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>is too large a picture</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>is cut short</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>%1 in %2 %3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>is a compressed bitmap file, which the game does not read</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>Press P or click the board to go on</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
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
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Options menu: Sound turns the sounds off and on; Clear Pick Mark rings each picked tile in a colour of its own; both are kept for the next start</translation>
    </message>
</context>
</TS>
