<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>Im leichten Modus spielen</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Über Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Zelmora beenden</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>Bestenliste anzeigen</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Fehler%1 ist aufgetreten. Klicken Sie auf [OK] zum Beenden.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 die Zelmora-Entwickler

Freie Software unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>Klicken Sie nacheinander auf zwei Steine derselben Art, egal wo auf dem Spielfeld: Das Paar verschwindet, und die Steine darüber rutschen nach. Verdeckt ausgeteilte Steine zeigen ihr Bild nur, solange sie ausgewählt sind – merken Sie sich also, was Sie gesehen haben. Ist das Spielfeld leer, kommen Restzeit × Rundennummer zu Ihren Punkten hinzu, und sofort beginnt die nächste Runde, mit weniger Zeit. Das Spiel endet, wenn die Zeit abläuft oder Sie aufgeben; die fünf besten Ergebnisse kommen in die Bestenliste. Im leichten Modus gibt es weder Uhr noch Punkte.

P, Pause: Pause, Spielfeld verdeckt; weiter mit P oder Klick darauf
Pfeiltasten: den Cursor über das Spielfeld bewegen
Leertaste, Eingabe: den Stein unter dem Cursor wählen
Strg+G: aufgeben
Strg+N: neues Spiel
Strg+Q: beenden
F11: Vollbild ein und aus
F1: dieser Text, solange kein Spiel läuft</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>lässt sich nicht speichern: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>lässt sich nicht speichern</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>ist eine beschädigte Bitmap-Datei</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>ist keine Bitmap-Datei</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>ist ein zu großes Bild</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>ist unvollständig</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>%1 in %2 %3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>ist eine komprimierte Bitmap-Datei, die das Spiel nicht lesen kann</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>Weiter mit P oder einem Klick auf das Spielfeld</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>Deutliche Auswahlmarkierung</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Menü Optionen: „Ton“ schaltet die Klänge aus und ein; „Deutliche Auswahlmarkierung“ umrahmt jeden gewählten Stein in einer eigenen Farbe; beides bleibt für den nächsten Start erhalten</translation>
    </message>
</context>
</TS>
