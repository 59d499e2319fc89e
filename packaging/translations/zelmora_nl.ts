<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Topscores</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>Spelen</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>Spelen in makkelijke modus</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Over Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Zelmora afsluiten</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>Topscores tonen</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>Topscores wissen</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Fout%1 is opgetreden. Klik op [OK] om af te sluiten.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 de ontwikkelaars van Zelmora

Vrije software onder de GNU General Public License, versie 3 of later.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>Klik na elkaar op twee stenen van dezelfde soort, waar ook op het bord: het paar verdwijnt en de stenen erboven zakken omlaag. Dichte stenen tonen hun afbeelding alleen zolang ze geselecteerd zijn, dus onthoud wat je hebt gezien. Maak je het bord leeg, dan komt de resterende tijd maal het rondenummer bij je punten, en begint meteen de volgende ronde, met minder tijd. Het spel is afgelopen als de tijd op is of als je opgeeft; de vijf beste scores worden bewaard. De makkelijke modus heeft geen klok en geen punten.

P, Pause: pauze, bord verborgen; P of een klik erop: verder
Pijltjestoetsen: de cursor over het bord bewegen
Spatie, Enter: de steen onder de cursor kiezen
Ctrl+G: opgeven
Ctrl+N: nieuw spel
Ctrl+Q: afsluiten
F11: volledig scherm aan en uit
F1: deze tekst, als er geen spel bezig is</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kan niet worden geopend</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>kan niet worden opgeslagen: de schijf is vol</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan niet worden gelezen</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>is in gebruik door een ander programma</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>is een beschadigd bitmapbestand</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>is geen bitmapbestand</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>is een te grote afbeelding</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>is onvolledig</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>ontbreekt</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>is een map, geen bestand</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>%1 in %2 %3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>is leeg</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>is een gecomprimeerd bitmapbestand, dat het spel niet kan lezen</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>P of een klik op het bord om verder te gaan</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>Duidelijke selectiemarkering</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Menu Opties: ‘Geluid’ zet de geluiden uit en aan; ‘Duidelijke selectiemarkering’ zet een rand in een eigen kleur om elke gekozen steen; beide blijven bewaard voor de volgende start</translation>
    </message>
</context>
</TS>
