<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AlarmBook</name>
    <message>
        <source>Two alarms that are on may not ring at the same minute on a common day: %1 rings then.</source>
        <extracomment>Why an alarm is not switched on; %1 is the other alarm&apos;s name, or its time.</extracomment>
        <translation>オンのアラーム2つが同じ日の同じ分に鳴ることはできません: その時刻には %1 が鳴ります。</translation>
    </message>
    <message>
        <source>A snooze lasts 1 to %1 minutes.</source>
        <extracomment>%1 is the longest snooze, in minutes.</extracomment>
        <translation>スヌーズは1～%1分です。</translation>
    </message>
    <message>
        <source>There is no alarm %1.</source>
        <extracomment>%1 is the number the command line gave.</extracomment>
        <translation>アラーム %1 はありません。</translation>
    </message>
</context>
<context>
    <name>AlarmCommand</name>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>予期しない引数: %1</translation>
    </message>
    <message>
        <source>--days, --song, --label and --snooze go with --add-alarm.</source>
        <translation>--days、--song、--label、--snooze は --add-alarm と一緒に指定します。</translation>
    </message>
    <message>
        <source>Give one alarm option at a time.</source>
        <translation>アラームのオプションは一度に 1 つだけ指定してください。</translation>
    </message>
    <message>
        <source>--%1 goes with --add-alarm only.</source>
        <translation>--%1 は --add-alarm と一緒にしか指定できません。</translation>
    </message>
    <message>
        <source>No alarm has the number %1.</source>
        <translation>番号 %1 のアラームはありません。</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 が 2 回以上指定されています。</translation>
    </message>
    <message>
        <source>The clock never shows %1: give the time as HH:MM.</source>
        <translation>時計が %1 を表示することはありません。時刻は HH:MM の形式で指定してください。</translation>
    </message>
    <message>
        <source>Unknown days &quot;%1&quot;: give once, daily, weekdays or days such as mon,wed,fri.</source>
        <translation>不明な曜日「%1」: once、daily、weekdays、または mon,wed,fri のように曜日を指定してください。</translation>
    </message>
    <message>
        <source>The snooze is 0 to %1 minutes, not %2.</source>
        <translation>スヌーズは 0 ～ %1 分です (%2 分は指定できません)。</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>Once</source>
        <extracomment>The alarm list: an alarm that rings once.</extracomment>
        <translation>1 回のみ</translation>
    </message>
    <message>
        <source>Every Day</source>
        <extracomment>The alarm list: an alarm that rings on all seven days.</extracomment>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>The alarm list: an alarm that rings on the region&apos;s working days.</extracomment>
        <translation>平日</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the day names of an alarm in the alarm list.
----------
Between the parts of an alarm as a screen reader says it: time, days, name.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The next ring and the name of the alarm that rings then.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No time</source>
        <extracomment>The alarm list: an alarm whose wake-up time is not typed yet.</extracomment>
        <translation>時刻なし</translation>
    </message>
    <message>
        <source>No song</source>
        <extracomment>The alarm list: a row&apos;s song when none is chosen.</extracomment>
        <translation>曲なし</translation>
    </message>
    <message>
        <source>%1, on</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1、オン</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1、オフ</translation>
    </message>
    <message>
        <source>Korvel Alarms</source>
        <extracomment>The alarm list&apos;s window title.</extracomment>
        <translation>Korvel のアラーム</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>The alarm list&apos;s rows, for a screen reader.</extracomment>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>No alarms. Press Add to make one.</source>
        <extracomment>In the alarm list&apos;s place while there is no alarm.</extracomment>
        <translation>アラームがありません。[追加] で作成します。</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>Sn&amp;ooze every:</source>
        <translation>スヌーズ間隔(&amp;O):</translation>
    </message>
    <message>
        <source> min.</source>
        <extracomment>After the snooze length in the alarm list, with its blank.</extracomment>
        <translation> 分</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>Shows the chosen alarm in the main window, to change it there.</extracomment>
        <translation>変更(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No alarm is on.</source>
        <extracomment>The alarm list&apos;s line while no alarm is on.</extracomment>
        <translation>オンのアラームはありません。</translation>
    </message>
    <message>
        <source>Remove the alarm %1?</source>
        <extracomment>The alarm list&apos;s one question before it removes an alarm; %1 is its time, days and name.</extracomment>
        <translation>アラーム %1 を削除しますか?</translation>
    </message>
    <message>
        <source>%1 (a snooze round of %2)</source>
        <extracomment>The next ring when it is a snooze round; %2 is the alarm&apos;s name, or its time.</extracomment>
        <translation>%1 (%2 のスヌーズ)</translation>
    </message>
</context>
<context>
    <name>AlarmCommands</name>
    <message>
        <source>Adds an alarm that is on at HH:MM (24-hour) and prints its number.</source>
        <translation>HH:MM(24 時間制)にオンのアラームを追加し、その番号を表示します。</translation>
    </message>
    <message>
        <source>With --add-alarm: once (the default), daily, weekdays, or days such as mon,wed,fri.</source>
        <translation>--add-alarm と一緒に: once(既定)、daily、weekdays、または mon,wed,fri のような曜日。</translation>
    </message>
    <message>
        <source>With --add-alarm: the song the alarm plays.</source>
        <translation>--add-alarm と一緒に: アラームで再生する曲。</translation>
    </message>
    <message>
        <source>With --add-alarm: the alarm&apos;s name.</source>
        <translation>--add-alarm と一緒に: アラームの名前。</translation>
    </message>
    <message>
        <source>With --add-alarm: minutes between snooze rounds, 0 (the default) to 60.</source>
        <translation>--add-alarm と一緒に: スヌーズの間隔(分)、0(既定)から 60。</translation>
    </message>
    <message>
        <source>Prints each alarm: number, time, days, on or off, name and song.</source>
        <translation>各アラームを表示します: 番号、時刻、曜日、on または off、名前、曲。</translation>
    </message>
    <message>
        <source>Removes alarm N.</source>
        <translation>アラーム N を削除します。</translation>
    </message>
    <message>
        <source>Switches alarm N on.</source>
        <translation>アラーム N をオンにします。</translation>
    </message>
    <message>
        <source>Switches alarm N off.</source>
        <translation>アラーム N をオフにします。</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 rings in the same minute.</source>
        <translation>アラーム %1(%2)が同じ分に鳴ります。</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 (%3) rings in the same minute.</source>
        <translation>アラーム %1(%2、%3)が同じ分に鳴ります。</translation>
    </message>
    <message>
        <source>The kept alarms are of a later Korvel: they stay as they are.</source>
        <translation>保存したアラームは新しい Korvel のものです。そのままにします。</translation>
    </message>
    <message>
        <source>The song %1 cannot be read.</source>
        <translation>曲 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The alarms cannot be kept in %1: %2</source>
        <translation>アラームを %1 に保存できません: %2</translation>
    </message>
    <message>
        <source>Alarm %1 cannot be removed.</source>
        <translation>アラーム %1 は削除できません。</translation>
    </message>
    <message>
        <source>Korvel, an alarm clock. With an alarm option it changes the alarms of the running Korvel, or the kept ones, and opens no window.</source>
        <translation>Korvel はアラーム時計です。アラームのオプションを付けると、実行中の Korvel のアラーム、または保存したアラームを変更し、ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>The running Korvel did not answer: nothing was changed here.</source>
        <translation>実行中の Korvel が応答しませんでした。ここでは何も変更していません。</translation>
    </message>
</context>
<context>
    <name>AlarmNotices</name>
    <message>
        <source>Show Korvel</source>
        <translation>Korvel を表示</translation>
    </message>
    <message>
        <source>Rang at %1</source>
        <extracomment>What the countdown panel says after the ring; %1 is the wake-up time.</extracomment>
        <translation>%1 に鳴りました</translation>
    </message>
    <message>
        <source>The song is playing.</source>
        <translation>曲を再生中です。</translation>
    </message>
    <message>
        <source>The song has ended.</source>
        <translation>曲が終わりました。</translation>
    </message>
    <message>
        <source>The song was stopped.</source>
        <translation>曲を停止しました。</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <extracomment>The notification&apos;s heading when the alarm rings; %1 is the wake-up time.</extracomment>
        <translation>アラーム %1</translation>
    </message>
    <message>
        <source>Stop the Song</source>
        <translation>曲を停止</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>スヌーズを停止</translation>
    </message>
    <message>
        <source>Stop the Tone</source>
        <translation>音を停止</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>アラームを逃しました</translation>
    </message>
    <message>
        <source>Next round at %1</source>
        <extracomment>While the snooze goes on, when the song plays again; %1 is that time.</extracomment>
        <translation>次回は %1</translation>
    </message>
    <message>
        <source>Korvel keeps running</source>
        <translation>Korvel は動作を続けます</translation>
    </message>
    <message>
        <source>Korvel keeps running so that the alarm can ring. File &gt; Quit ends it.</source>
        <translation>アラームが鳴るように Korvel は動作を続けます。ファイル &gt; 終了 で終了します。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The notification&apos;s heading of an alarm with a name; %1 is &quot;Alarm 07:30&quot;, %2 its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Alarm missed: %1</source>
        <extracomment>The heading of a missed alarm with a name; %1 is its name.</extracomment>
        <translation>アラームを逃しました: %1</translation>
    </message>
</context>
<context>
    <name>AlarmSession</name>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       警告!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>NO MP3 WAS CHOSEN</source>
        <translation>MP3 が選択されていません</translation>
    </message>
    <message>
        <source>NO TIME WAS SET</source>
        <translation>時刻が設定されていません</translation>
    </message>
    <message>
        <source>Korvel wakes you at %1</source>
        <extracomment>Why Korvel holds the computer awake, as the desktop shows it; %1 is the wake-up time.</extracomment>
        <translation>Korvel が %1 に起こします</translation>
    </message>
    <message>
        <source>The song plays on in a player that Korvel did not start and cannot stop. Stop it in that player.</source>
        <translation>Korvel が起動していない、停止できないプレーヤーで曲の再生が続いています。そのプレーヤーで停止してください。</translation>
    </message>
</context>
<context>
    <name>Arming</name>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       警告!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>THE MP3 PLAYER CANNOT BE STARTED<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>MP3 プレーヤーを起動できません<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE MP3 FILE CANNOT BE READ<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>MP3 ファイルを読み込めません<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE CLOCK NEVER SHOWS %1<byte value="xd"/>Type the time as the clock shows it, for example %2.</source>
        <extracomment>%1 is the time as typed, %2 an example of a time the clock shows.</extracomment>
        <translation>時計が %1 を表示することはありません<byte value="xd"/>時計の表示どおりに時刻を入力してください (例: %2)。</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を起動できません: %2。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>%1 ended at once on signal %2: %3.</source>
        <extracomment>%1 is the player&apos;s path, %2 the signal&apos;s number, %3 the system&apos;s name for it.</extracomment>
        <translation>%1 はシグナル %2 (%3) ですぐに終了しました。</translation>
    </message>
    <message>
        <source>%1 ended at once with status %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 its exit status.</extracomment>
        <translation>%1 は終了ステータス %2 ですぐに終了しました。</translation>
    </message>
</context>
<context>
    <name>Fade</name>
    <message>
        <source>Korvel cannot keep your volumes in a file (%1). Should Korvel be killed while the alarm is set, your audio outputs stay silent until you turn them up yourself.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Korvel は音量をファイルに保存できません (%1)。アラームの設定中に Korvel が強制終了されると、音声出力はご自身で音量を上げるまで無音のままになります。</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of Korvel&apos;s message boxes.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The button of Korvel&apos;s questions that says yes.</extracomment>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The button of Korvel&apos;s questions that says no.</extracomment>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written left to right, &quot;RTL&quot; in one written right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SongFollower</name>
    <message>
        <source>%1 plays no sound.</source>
        <extracomment>%1 is the player&apos;s path.</extracomment>
        <translation>%1 から音が出ていません。</translation>
    </message>
    <message>
        <source>%1 plays %2 muted.</source>
        <extracomment>%1 is the player&apos;s path, %2 the song&apos;s.</extracomment>
        <translation>%1 は %2 をミュートで再生しています。</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <extracomment>The song line under the countdown; %1 is the song&apos;s title.</extracomment>
        <translation>再生中: %1</translation>
    </message>
    <message>
        <source>The song has ended</source>
        <translation>曲が終わりました</translation>
    </message>
</context>
<context>
    <name>SongTitle</name>
    <message>
        <source>Audio Files|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|Other audio files|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>オーディオファイル|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|MPEG Layer 3 (*.mp3)|*.mp3;*.MP3|その他のオーディオファイル|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|すべてのファイル (*)|*</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Alarm set for %1 every day</source>
        <translation>毎日 %1 にアラームを設定済み</translation>
    </message>
    <message>
        <source>Alarm set for %1 on weekdays</source>
        <translation>平日の %1 にアラームを設定済み</translation>
    </message>
    <message>
        <source>Alarm set for %1, %2</source>
        <extracomment>The armed indicator with the days it rings on: %1 is the time, %2 the day names.</extracomment>
        <translation>%1 にアラームを設定済み (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the day names of the armed indicator.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Next ring: %1, %2</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time.</extracomment>
        <translation>次のアラーム: %1 %2</translation>
    </message>
    <message>
        <source>The alarm was missed on %1 at %2: the computer was asleep or off, or Korvel was not running, and an alarm more than %3 minutes late does not ring.</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time, %3 the minutes (more than one).</extracomment>
        <translation>%1 %2 のアラームを逃しました。コンピューターがスリープ中か電源オフだったか、Korvel が実行されていませんでした。%3 分を超えて遅れたアラームは鳴りません。</translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>残り 1 分未満</translation>
    </message>
    <message numerus="yes">
        <source>%n hour left</source>
        <translation>
            <numerusform>残り %n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>残り %n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute left</source>
        <translation>
            <numerusform>残り %n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>残り %n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <extracomment>The countdown in words: %1 is &quot;%n hour(s)&quot;, %2 is &quot;%n minute(s)&quot;.</extracomment>
        <translation>残り %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm set for %1</source>
        <extracomment>The armed indicator, said by a screen reader; %1 is the wake-up time.</extracomment>
        <translation>%1 にアラームを設定済み</translation>
    </message>
    <message>
        <source>Alarm rang at %1</source>
        <translation>アラームが %1 に鳴りました</translation>
    </message>
    <message>
        <source>Alarm missed at %1</source>
        <translation>%1 のアラームを逃しました</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <extracomment>The indicator, said by a screen reader, while no alarm is set.</extracomment>
        <translation>アラームはオフです</translation>
    </message>
    <message>
        <source>Every day</source>
        <extracomment>Beside the wake-up time: the alarm rings every day.</extracomment>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>Beside the wake-up time: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>平日</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>MP3 Player execute file|%1|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>MP3 プレーヤーの実行ファイル|%1|すべてのファイル (*)|*</translation>
    </message>
    <message>
        <source>Enter your MP3 Player path</source>
        <translation>MP3 プレーヤーのパスを入力してください</translation>
    </message>
    <message>
        <source>MP3 Player path...</source>
        <translation>MP3 プレーヤーのパス...</translation>
    </message>
    <message>
        <source>Path of your MP3 Player</source>
        <translation>MP3 プレーヤーのパス</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;キャンセル</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Korvel plays the song with a music player program of your choice.</source>
        <translation>Korvel は、お好みの音楽プレーヤーで曲を再生します。</translation>
    </message>
    <message>
        <source>Players found on this computer</source>
        <translation>このコンピューターにあるプレーヤー</translation>
    </message>
    <message>
        <source>No program named &quot;%1&quot; is found in the folders of PATH.</source>
        <translation>PATH のフォルダーに「%1」という名前のプログラムはありません。</translation>
    </message>
    <message>
        <source>the desktop&apos;s default player</source>
        <translation>デスクトップの既定のプレーヤー</translation>
    </message>
</context>
<context>
    <name>TKorvel</name>
    <message>
        <source>Start Alarm</source>
        <extracomment>The button that arms the alarm.</extracomment>
        <translation>アラーム開始</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <extracomment>The button that disarms the armed alarm.</extracomment>
        <translation>アラーム停止</translation>
    </message>
    <message>
        <source>&amp;Start Alarm</source>
        <extracomment>The File menu&apos;s item that arms the alarm.</extracomment>
        <translation>アラームを開始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Stop Alarm</source>
        <extracomment>The File menu&apos;s item that disarms the armed alarm.</extracomment>
        <translation>アラームを停止(&amp;S)</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>現在時刻:</translation>
    </message>
    <message>
        <source>Wake up Time:</source>
        <translation>起床時刻:</translation>
    </message>
    <message>
        <source>The Wake up Song</source>
        <translation>目覚めの曲</translation>
    </message>
    <message>
        <source>Load MP3...</source>
        <translation>MP3 を開く...</translation>
    </message>
    <message>
        <source>Set Player Path</source>
        <translation>プレーヤー設定</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>button</comment>
        <extracomment>The button that ends Korvel.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>TEST</source>
        <extracomment>The small button that plays the song now.</extracomment>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>スヌーズを停止</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>The bar that fills while the alarm&apos;s time comes nearer.</extracomment>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Plays the song now</source>
        <translation>今すぐ曲を再生します</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ファイル</translation>
    </message>
    <message>
        <source>&amp;Load MP3...</source>
        <translation>MP3 を開く(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Test Alarm</source>
        <translation>アラームをテスト(&amp;T)</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <translation>曲を停止(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>menu item</comment>
        <extracomment>The File menu&apos;s item that ends Korvel.</extracomment>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <comment>menu</comment>
        <extracomment>The menu that chooses between a single ring and the snooze.</extracomment>
        <translation>&amp;モード</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <extracomment>The Mode menu&apos;s item: the song rings again every five minutes until stopped.</extracomment>
        <translation>スヌーズ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Regular</source>
        <extracomment>The Mode menu&apos;s item: the song rings once.</extracomment>
        <translation>通常(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;peat</source>
        <extracomment>The menu of the days the alarm rings on.</extracomment>
        <translation>繰り返し(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <extracomment>Repeat: the alarm rings on one day only.</extracomment>
        <translation>1 回のみ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <extracomment>Repeat: the alarm rings on all seven days.</extracomment>
        <translation>毎日(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Weekdays</source>
        <extracomment>Repeat: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>平日(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;設定</translation>
    </message>
    <message>
        <source>Set &amp;Player Path...</source>
        <translation>プレーヤーのパスを設定(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;情報</translation>
    </message>
    <message>
        <source>In 1 Hour</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to an hour from now.</extracomment>
        <translation>1 時間後</translation>
    </message>
    <message>
        <source>In 2 Hours</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to two hours from now.</extracomment>
        <translation>2 時間後</translation>
    </message>
    <message>
        <source>         Korvel<byte value="xd"/><byte value="xd"/>Version %1<byte value="xd"/>An alarm clock that wakes you with a song of your own.<byte value="xd"/>Written by the Korvel developers.<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The About box; %1 is Korvel&apos;s version. Keep the blanks before &quot;Korvel&quot; and the line ends.</extracomment>
        <translation>         Korvel<byte value="xd"/><byte value="xd"/>バージョン %1<byte value="xd"/>お好きな曲で起こしてくれる目覚まし時計です。<byte value="xd"/>Korvel の開発者が作成しました。<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Choose MP3 to play!</source>
        <translation>再生する MP3 を選んでください!</translation>
    </message>
    <message>
        <source>Rang %1</source>
        <extracomment>The countdown panel after the ring; %1 is the wake-up time.</extracomment>
        <translation>%1 に鳴りました</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <comment>button</comment>
        <extracomment>Short: the countdown&apos;s narrow place.</extracomment>
        <translation>曲を停止(&amp;O)</translation>
    </message>
    <message>
        <source>The alarm stays set for %1: Korvel starts again at login.</source>
        <extracomment>Said by the Quit button with an alarm set; %1 is its wake-up time.</extracomment>
        <translation>アラームは %1 に設定されたままです。Korvel はログイン時に再び起動します。</translation>
    </message>
    <message>
        <source>Do not say this again</source>
        <extracomment>The check box of that box.</extracomment>
        <translation>今後は表示しない</translation>
    </message>
    <message>
        <source>&amp;Alarms...</source>
        <extracomment>The File menu&apos;s item that opens the list of all alarms.</extracomment>
        <translation>アラーム一覧(&amp;A)...</translation>
    </message>
    <message>
        <source>Snooze Mode (Repeat every %1 min.)</source>
        <extracomment>The snooze check box; %1 is the minutes between the rounds (5 unless the alarm has its own).</extracomment>
        <translation>スヌーズ (%1 分ごとに繰り返す)</translation>
    </message>
</context>
<context>
    <name>WakeTexts</name>
    <message>
        <source>This computer will wake from sleep for the alarm.</source>
        <translation>このコンピューターはアラームのためにスリープから復帰します。</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: Korvel may not wake it (see About).</source>
        <translation>このコンピューターはアラームのためにスリープから復帰しません: Korvel には復帰させる権限がありません (「情報」を参照)。</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its wake timer could not be set.</source>
        <translation>このコンピューターはアラームのためにスリープから復帰しません: 復帰タイマーを設定できませんでした。</translation>
    </message>
    <message>
        <source>Start the alarm to learn whether this computer wakes from sleep for it.</source>
        <translation>アラームを開始すると、このコンピューターがアラームのためにスリープから復帰するかどうかがわかります。</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: it has no real-time clock that can wake it.</source>
        <translation>このコンピューターはアラームのためにスリープから復帰しません: 復帰させられるリアルタイムクロックがありません。</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its real-time clock is not allowed to wake it.</source>
        <translation>このコンピューターはアラームのためにスリープから復帰しません: リアルタイムクロックによる復帰が許可されていません。</translation>
    </message>
    <message>
        <source>This computer will wake from sleep for the alarm only where the desktop&apos;s power manager wakes it: Korvel&apos;s helper may not (see About).</source>
        <translation>このコンピューターは、デスクトップの電源管理が復帰させる場合に限り、アラームのためにスリープから復帰します: Korvel のヘルパーには権限がありません (「情報」を参照)。</translation>
    </message>
    <message>
        <source>This computer has no real-time clock that can wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>このコンピューターにはスリープから復帰させられるリアルタイムクロックがないため、スリープ中のコンピューターはアラームで復帰しません。</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock is not allowed to wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>このコンピューターのリアルタイムクロックにはスリープからの復帰が許可されていないため、スリープ中のコンピューターはアラームで復帰しません。</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock can wake it from sleep for the alarm.</source>
        <translation>このコンピューターのリアルタイムクロックは、アラームのためにスリープから復帰させることができます。</translation>
    </message>
    <message>
        <source>Korvel&apos;s helper korvel-wake has its capability to set the wake-up time.</source>
        <translation>Korvel のヘルパー korvel-wake には、復帰時刻を設定するケーパビリティがあります。</translation>
    </message>
    <message>
        <source>Whether Korvel&apos;s helper korvel-wake may set the wake-up time cannot be read here.</source>
        <translation>Korvel のヘルパー korvel-wake が復帰時刻を設定できるかどうかは、ここでは読み取れません。</translation>
    </message>
    <message>
        <source>To let Korvel set the wake-up time, give its helper korvel-wake, beside the korvel program, its capability once:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</source>
        <extracomment>Keep &quot;korvel-wake&quot;, &quot;korvel&quot; and the command as they are; %1 is the helper&apos;s path.</extracomment>
        <translation>Korvel が復帰時刻を設定できるようにするには、korvel プログラムと同じ場所にあるヘルパー korvel-wake に、ケーパビリティを一度だけ与えてください:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</translation>
    </message>
</context>
</TS>
