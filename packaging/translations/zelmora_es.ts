<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Puntuaciones</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>Jugar en modo fácil</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Acerca de Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Salir de Zelmora</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>Ver las mejores puntuaciones</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>Borrar las mejores puntuaciones</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Se ha producido el error%1. Pulse [Aceptar] para salir.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 los desarrolladores de Zelmora

Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>Pulse, una tras otra, dos fichas del mismo tipo en cualquier lugar del tablero: la pareja desaparece y las fichas de encima bajan. Las fichas repartidas boca abajo solo muestran su cara mientras están seleccionadas, así que recuerde lo que ha visto. Al vaciar el tablero, el tiempo restante multiplicado por el número de ronda se suma a sus puntos, y la siguiente ronda empieza enseguida, con menos tiempo. La partida termina cuando se acaba el tiempo o cuando se rinde; se guardan las cinco mejores puntuaciones. El modo fácil no tiene reloj ni puntos.

P, Pausa: pausa con el tablero oculto; P o un clic en él: seguir
Flechas: mover el cursor por el tablero
Espacio, Intro: elegir la ficha bajo el cursor
Ctrl+G: rendirse
Ctrl+N: partida nueva
Ctrl+Q: salir
F11: activar o desactivar la pantalla completa
F1: este texto, fuera de una partida</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>no se puede guardar: el disco está lleno</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>no se puede guardar</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>está en uso por otro programa</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>es un archivo de mapa de bits dañado</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>no es un archivo de mapa de bits</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>es una imagen demasiado grande</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>está incompleto</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>no se encuentra</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>%1 en %2 %3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>es un archivo de mapa de bits comprimido, que el juego no puede leer</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>P o un clic en el tablero para seguir</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>Marca de selección destacada</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Menú Opciones: «Sonido» quita y pone los sonidos; «Marca de selección destacada» rodea cada ficha elegida con un marco de un color propio; ambas se recuerdan para la próxima vez</translation>
    </message>
</context>
</TS>
