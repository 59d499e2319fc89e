<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>高分榜(&amp;H)</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>开始简单模式</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>关于 Zelmora</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>退出 Zelmora</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>查看高分榜</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>清除高分榜</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>发生错误%1。点击 [确定] 退出。</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 Zelmora 开发者

自由软件，依据 GNU 通用公共许可证第 3 版或更高版本发布。</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>玩法说明</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>在盘面上任意位置先后点击两张同类的牌，这一对牌就会消去，上方的牌随之落下。背面朝上发出的牌只在被选中时显示牌面，所以请记住看到的牌。清空盘面后，剩余时间乘以回合数计入得分，下一回合立即开始，时间更短。时间用完或认输时游戏结束；前五名的得分记入高分榜。简单模式不计时，也不计分。

P、Pause：暂停并隐藏盘面；按 P 或点击盘面继续
方向键：在盘面上移动光标
空格、回车：选择光标下的牌
Ctrl+G：认输
Ctrl+N：新游戏
Ctrl+Q：退出
F11：切换全屏
F1：显示本说明（不在游戏中时）</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>无法保存：磁盘已满</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>无法保存</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>正被其他程序使用</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>是损坏的位图文件</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>不是位图文件</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>图片过大</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>不完整</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>%2 中的 %1 %3。</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>是空的</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>是压缩的位图文件，游戏无法读取</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>按 P 或点击盘面继续</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>醒目的选中标记</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>选项菜单：“声音”开关音效；“醒目的选中标记”用专属颜色的框圈出每张选中的牌；两项设置下次启动时仍然保留</translation>
    </message>
</context>
</TS>
