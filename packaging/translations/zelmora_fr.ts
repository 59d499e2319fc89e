<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>Jouer en mode facile</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>À propos de Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Quitter Zelmora</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>Afficher les meilleurs scores</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>Effacer les meilleurs scores</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Une erreur%1 s&apos;est produite. Cliquez sur [OK] pour quitter.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 les développeurs de Zelmora

Logiciel libre sous licence publique générale GNU, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>Cliquez l&apos;une après l&apos;autre sur deux tuiles de la même sorte, n&apos;importe où sur le plateau&#xa0;: la paire est retirée et les tuiles du dessus descendent. Les tuiles distribuées face cachée ne montrent leur face que tant qu&apos;elles sont sélectionnées&#xa0;: retenez bien ce que vous avez vu. Vider le plateau ajoute à vos points le temps restant multiplié par le numéro de la manche, et la manche suivante commence aussitôt, avec moins de temps. La partie s&apos;arrête quand le temps est écoulé ou quand vous abandonnez&#xa0;; les cinq meilleurs scores sont conservés. Le mode facile n&apos;a ni chrono ni points.

P, Pause&#xa0;: pause, plateau masqué&#xa0;; P ou un clic dessus&#xa0;: reprendre
Flèches&#xa0;: déplacer le curseur sur le plateau
Espace, Entrée&#xa0;: sélectionner la tuile sous le curseur
Ctrl+G&#xa0;: abandonner
Ctrl+N&#xa0;: nouvelle partie
Ctrl+Q&#xa0;: quitter
F11&#xa0;: activer ou désactiver le plein écran
F1&#xa0;: ce texte, hors partie</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>ne peut pas être enregistré&#xa0;: le disque est plein</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>est un fichier bitmap endommagé</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>n&apos;est pas un fichier bitmap</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>est une image trop grande</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>est incomplet</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>est introuvable</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>%1 dans %2 %3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>est un fichier bitmap compressé, que le jeu ne sait pas lire</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>P ou un clic sur le plateau pour reprendre</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>Marque de sélection bien visible</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Menu Options&#xa0;: «&#xa0;Son&#xa0;» coupe ou remet les sons&#xa0;; «&#xa0;Marque de sélection bien visible&#xa0;» entoure chaque tuile sélectionnée d’un cadre d’une couleur à part&#xa0;; les deux sont gardés pour le prochain lancement</translation>
    </message>
</context>
</TS>
