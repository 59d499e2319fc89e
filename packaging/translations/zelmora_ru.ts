<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Рекорды</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>Играть в лёгком режиме</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>О программе Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Выйти из Zelmora</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>Показать рекорды</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>Стереть рекорды</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Произошла ошибка%1. Нажмите [OK], чтобы выйти.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 разработчики Zelmora

Свободная программа под лицензией GNU General Public License версии 3 или более поздней.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>Щёлкните по очереди по двум плиткам одного вида в любом месте поля: пара исчезнет, а плитки над ней опустятся. Плитки, розданные рубашкой вверх, показывают лицо, только пока они выбраны, так что запоминайте увиденное. Когда поле очищено, оставшееся время, умноженное на номер раунда, добавляется к очкам, и сразу начинается следующий раунд, с меньшим временем. Игра заканчивается, когда время истекает или когда вы сдаётесь; пять лучших результатов сохраняются в рекордах. В лёгком режиме нет ни часов, ни очков.

P, Pause: пауза, поле скрыто; P или щелчок по нему — дальше
Стрелки: перемещать курсор по полю
Пробел, Enter: выбрать плитку под курсором
Ctrl+G: сдаться
Ctrl+N: новая игра
Ctrl+Q: выход
F11: включить или выключить полноэкранный режим
F1: этот текст, пока игра не идёт</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>не удаётся открыть</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>не удаётся сохранить: диск заполнен</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>не удаётся сохранить</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>используется другой программой</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>— повреждённый файл BMP</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>не является файлом BMP</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>содержит слишком большое изображение</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>обрезан</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>— это папка, а не файл</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>Файл %1 в %2 %3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пуст</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>— сжатый файл BMP, который игра не читает</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>P или щелчок по полю — продолжить</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>Заметная отметка выбора</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Меню «Настройки»: «Звук» выключает и включает звуки; «Заметная отметка выбора» обводит каждую выбранную плитку рамкой своего цвета; оба выбора сохраняются до следующего запуска</translation>
    </message>
</context>
</TS>
