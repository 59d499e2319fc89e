<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Najlepsze wyniki</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>Graj w trybie łatwym</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>O grze Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Zakończ grę Zelmora</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>Pokaż najlepsze wyniki</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>Wyczyść najlepsze wyniki</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Wystąpił błąd%1. Kliknij [OK], aby zakończyć.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 twórcy gry Zelmora

Wolne oprogramowanie na licencji GNU General Public License w wersji 3 lub późniejszej.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>Kliknij kolejno dwa kamienie tego samego rodzaju, w dowolnym miejscu planszy: para znika, a kamienie leżące wyżej opadają. Kamienie rozdane rewersem do góry pokazują swój obrazek tylko wtedy, gdy są zaznaczone, więc zapamiętuj, co widzisz. Po oczyszczeniu planszy pozostały czas pomnożony przez numer rundy zostaje doliczony do punktów, a następna runda, z krótszym czasem, zaczyna się od razu. Gra kończy się, gdy minie czas albo gdy się poddasz; pięć najlepszych wyników zostaje zapisanych. Tryb łatwy nie ma zegara ani punktów.

P, Pause: pauza, plansza ukryta; P lub kliknięcie planszy: dalej
Strzałki: ruch kursora po planszy
Spacja, Enter: zaznaczenie kamienia pod kursorem
Ctrl+G: poddanie się
Ctrl+N: nowa gra
Ctrl+Q: zakończenie
F11: włączenie i wyłączenie pełnego ekranu
F1: ten tekst, gdy gra nie trwa</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>nie może zostać otwarty</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>nie może zostać zapisany: dysk jest pełny</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>nie może zostać zapisany</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie może zostać odczytany</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>jest używany przez inny program</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>jest uszkodzonym plikiem BMP</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>nie jest plikiem BMP</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>zawiera zbyt duży obraz</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>jest niekompletny</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>Plik %1 w %2 %3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>jest skompresowanym plikiem BMP, którego gra nie odczytuje</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>P lub kliknięcie planszy wznawia grę</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>Wyraźny znacznik wyboru</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Menu Opcje: „Dźwięk” wyłącza i włącza dźwięki; „Wyraźny znacznik wyboru” otacza każdy zaznaczony kamień ramką we własnym kolorze; oba ustawienia zostają na następne uruchomienie</translation>
    </message>
</context>
</TS>
