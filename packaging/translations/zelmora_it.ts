<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Punteggi</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>Gioca in modalità facile</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Informazioni su Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Esci da Zelmora</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>Mostra i punteggi migliori</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>Cancella i punteggi migliori</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Si è verificato l&apos;errore%1. Fai clic su [OK] per uscire.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 gli sviluppatori di Zelmora

Software libero distribuito con licenza GNU General Public License, versione 3 o successiva.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>Fai clic, una dopo l&apos;altra, su due tessere dello stesso tipo, in qualsiasi punto della tavola: la coppia viene tolta e le tessere sopra scendono. Le tessere distribuite coperte mostrano la faccia solo finché sono selezionate, quindi ricorda quello che hai visto. Quando svuoti la tavola, il tempo rimasto moltiplicato per il numero del turno si aggiunge ai tuoi punti, e il turno successivo inizia subito, con meno tempo. La partita finisce quando scade il tempo o quando ti arrendi; i cinque punteggi migliori vengono conservati. La modalità facile non ha né tempo né punti.

P, Pausa: pausa, tavola nascosta; P o un clic sopra: riprendere
Frecce: spostare il cursore sulla tavola
Spazio, Invio: selezionare la tessera sotto il cursore
Ctrl+G: arrendersi
Ctrl+N: nuova partita
Ctrl+Q: uscire
F11: attivare o disattivare lo schermo intero
F1: questo testo, fuori dalla partita</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>non si può aprire</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>non si può salvare: il disco è pieno</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>non si può salvare</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non si può leggere</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>è un file bitmap danneggiato</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>non è un file bitmap</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>è un&apos;immagine troppo grande</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>è incompleto</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>%1 in %2 %3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>è un file bitmap compresso, che il gioco non sa leggere</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>P o un clic sulla tavola per riprendere</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>Segno di selezione evidente</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Menu Opzioni: «Suono» spegne e riaccende i suoni; «Segno di selezione evidente» circonda ogni tessera selezionata con una cornice di un colore suo; entrambe restano per il prossimo avvio</translation>
    </message>
</context>
</TS>
