<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>Zelmora</name>
    <message>
        <source>Zelmora for Windows</source>
        <translation>Zelmora</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰ</source>
        <translation>최고 점수(&amp;H)</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ </source>
        <translation>쉬운 모드로 시작</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Zelmora 정보</translation>
    </message>
    <message>
        <source>Zelmoraの終了</source>
        <translation>Zelmora 끝내기</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの表示</source>
        <translation>최고 점수 보기</translation>
    </message>
    <message>
        <source>ﾊｲ ｽｺｱｰの消去</source>
        <translation>최고 점수 지우기</translation>
    </message>
    <message>
        <source>ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します</source>
        <translation>오류%1이(가) 발생했습니다. [확인]을 누르면 끝납니다.</translation>
    </message>
    <message>
        <source>Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers</source>
        <extracomment>The About box: the name, &quot;%1&quot; the version, the copyright and the licence.</extracomment>
        <translation>Zelmora %1
© 2026 Zelmora 개발자

GNU 일반 공중 사용 허가서 버전 3 이상에 따라 배포되는 자유 소프트웨어입니다.</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。各ラウンドには制限時間があり、ラウンドごとに短くなります。盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。時間切れでゲームオーバーです。Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。イージーモードには時間制限も得点もありません。P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。ほかのウィンドウに切り替えたり最小化したりしても一時停止します。F11 で全画面表示を切り替えます。矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。</source>
        <extracomment>A paragraph on the rules, an empty line, then the keys, one a line.</extracomment>
        <translation>게임판 어디에서든 같은 종류의 패 두 개를 차례로 클릭하면 그 짝이 없어지고 위에 있던 패가 내려옵니다. 뒤집힌 채로 나온 패는 선택하는 동안에만 앞면이 보이니 본 패를 잘 기억해 두세요. 게임판을 모두 비우면 남은 시간에 라운드 번호를 곱한 만큼 점수에 더해지고, 시간이 더 짧은 다음 라운드가 곧바로 시작됩니다. 시간이 다 되거나 포기하면 게임이 끝나며, 상위 다섯 개의 점수는 최고 점수에 기록됩니다. 쉬운 모드에는 시간 제한도 점수도 없습니다.

P, Pause: 일시 중지(게임판 숨김), P나 게임판 클릭으로 계속
화살표 키: 게임판 위에서 커서 옮기기
Space, Enter: 커서 아래의 패 선택
Ctrl+G: 포기
Ctrl+N: 새 게임
Ctrl+Q: 끝내기
F11: 전체 화면 켜기/끄기
F1: 이 설명 보기(게임 중이 아닐 때)</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>을 열 수 없습니다</translation>
    </message>
    <message>
        <source>cannot be saved: the disk is full</source>
        <translation>을 저장할 수 없습니다: 디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>cannot be saved</source>
        <translation>을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>is in use by another program</source>
        <translation>을 다른 프로그램이 사용하고 있습니다</translation>
    </message>
    <message>
        <source>is a damaged bitmap file</source>
        <translation>은 손상된 비트맵 파일입니다</translation>
    </message>
    <message>
        <source>is not a bitmap file</source>
        <translation>은 비트맵 파일이 아닙니다</translation>
    </message>
    <message>
        <source>is too large a picture</source>
        <translation>의 그림이 너무 큽니다</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>이 불완전합니다</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>이 없습니다</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>은 파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>%1 in %2 %3.</source>
        <extracomment>The error box&apos;s line for the player: %1 a file, %2 its folder, %3 what is wrong with it, one of the texts that begin &quot;is&quot; or &quot;cannot&quot;.</extracomment>
        <translation>%2 폴더의 %1 파일%3.</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>이 비어 있습니다</translation>
    </message>
    <message>
        <source>is a compressed bitmap file, which the game does not read</source>
        <translation>은 게임이 읽을 수 없는 압축 비트맵 파일입니다</translation>
    </message>
    <message>
        <source>P ｷｰか盤をｸﾘｯｸすると再開します</source>
        <translation>P를 누르거나 게임판을 클릭하면 계속합니다</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>ｻｳﾝﾄﾞ</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>見やすいﾏｰｸ</source>
        <translation>선택 표시 강조</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。どちらも次の起動まで覚えています。</source>
        <translation>옵션 메뉴: ‘소리’는 효과음을 끄고 켭니다. ‘선택 표시 강조’는 고른 패마다 고유한 색의 테두리를 두릅니다. 두 설정 모두 다음 실행 때도 유지됩니다</translation>
    </message>
</context>
</TS>
