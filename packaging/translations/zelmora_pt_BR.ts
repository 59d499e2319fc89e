<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>&amp;Recordes</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>Jogar no modo fácil</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Sobre o Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Sair do Zelmora</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>Mostrar recordes</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>Apagar recordes</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>Ocorreu o erro%1. Clique em [OK] para sair.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 os desenvolvedores do Zelmora

Software livre sob a Licença Pública Geral GNU, versão 3 ou posterior.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>Clique em duas peças do mesmo tipo, uma depois da outra, em qualquer lugar do tabuleiro: o par sai e as peças de cima descem. As peças distribuídas viradas para baixo só mostram a face enquanto estão selecionadas, então lembre-se do que viu. Ao limpar o tabuleiro, o tempo restante vezes o número da rodada é somado aos seus pontos, e a próxima rodada começa na hora, com menos tempo. O jogo termina quando o tempo acaba ou quando você desiste; as cinco melhores pontuações ficam nos recordes. O modo fácil não tem relógio nem pontos.

P, Pause: pausa com o tabuleiro oculto; P ou clique nele: continuar
Setas: mover o cursor pelo tabuleiro
Espaço, Enter: selecionar a peça sob o cursor
Ctrl+G: desistir
Ctrl+N: novo jogo
Ctrl+Q: sair
F11: ativar ou desativar a tela cheia
F1: este texto, fora de uma partida</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>não pode ser salvo: o disco está cheio</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>não pode ser salvo</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>está em uso por outro programa</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>é um arquivo bitmap danificado</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>não é um arquivo bitmap</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>é uma imagem grande demais</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>está incompleto</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>%1 em %2 %3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>é um arquivo bitmap compactado, que o jogo não consegue ler</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>P ou um clique no tabuleiro para continuar</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>Marca de seleção destacada</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>Menu Opções: “Som” desliga e liga os sons; “Marca de seleção destacada” contorna cada peça selecionada com uma moldura de cor própria; as duas ficam guardadas para a próxima vez</translation>
    </message>
</context>
</TS>
