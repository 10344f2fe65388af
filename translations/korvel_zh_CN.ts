<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmCommand</name>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>意外的参数：%1</translation>
    </message>
    <message>
        <source>--days, --song, --label and --snooze go with --add-alarm.</source>
        <translation>--days、--song、--label 和 --snooze 须与 --add-alarm 一起使用。</translation>
    </message>
    <message>
        <source>Give one alarm option at a time.</source>
        <translation>一次只能指定一个闹钟选项。</translation>
    </message>
    <message>
        <source>--%1 goes with --add-alarm only.</source>
        <translation>--%1 只能与 --add-alarm 一起使用。</translation>
    </message>
    <message>
        <source>No alarm has the number %1.</source>
        <translation>没有编号为 %1 的闹钟。</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 被指定了多次。</translation>
    </message>
    <message>
        <source>The clock never shows %1: give the time as HH:MM.</source>
        <translation>时钟不会显示 %1：请以 HH:MM 格式给出时间。</translation>
    </message>
    <message>
        <source>Unknown days &quot;%1&quot;: give once, daily, weekdays or days such as mon,wed,fri.</source>
        <translation>未知的日期“%1”：请给出 once、daily、weekdays 或 mon,wed,fri 这样的日期。</translation>
    </message>
    <message>
        <source>The snooze is 0 to %1 minutes, not %2.</source>
        <translation>贪睡时长为 0 到 %1 分钟，不能是 %2。</translation>
    </message>
</context>
<context>
    <name>AlarmNotices</name>
    <message>
        <source>Show Korvel</source>
        <translation>显示 Korvel</translation>
    </message>
    <message>
        <source>Rang at %1</source>
        <extracomment>What the countdown panel says after the ring; %1 is the wake-up time.</extracomment>
        <translation>已于 %1 响铃</translation>
    </message>
    <message>
        <source>The song is playing.</source>
        <translation>歌曲正在播放。</translation>
    </message>
    <message>
        <source>The song has ended.</source>
        <translation>歌曲已播放完毕。</translation>
    </message>
    <message>
        <source>The song was stopped.</source>
        <translation>歌曲已停止。</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <extracomment>The notification&apos;s heading when the alarm rings; %1 is the wake-up time.</extracomment>
        <translation>闹钟 %1</translation>
    </message>
    <message>
        <source>Stop the Song</source>
        <translation>停止歌曲</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>停止贪睡</translation>
    </message>
    <message>
        <source>Stop the Tone</source>
        <translation>停止铃声</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>错过了闹钟</translation>
    </message>
    <message>
        <source>Next round at %1</source>
        <extracomment>While the snooze goes on, when the song plays again; %1 is that time.</extracomment>
        <translation>下一轮于 %1</translation>
    </message>
    <message>
        <source>Korvel keeps running</source>
        <translation>Korvel 仍在运行</translation>
    </message>
    <message>
        <source>Korvel keeps running so that the alarm can ring. File &gt; Quit ends it.</source>
        <translation>Korvel 仍在运行，以便闹钟能够响起。文件 &gt; 退出 可将其关闭。</translation>
    </message>
</context>
<context>
    <name>AlarmSession</name>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       警告！！！<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>NO MP3 WAS CHOSEN</source>
        <translation>未选择 MP3</translation>
    </message>
    <message>
        <source>NO TIME WAS SET</source>
        <translation>未设置时间</translation>
    </message>
    <message>
        <source>Korvel wakes you at %1</source>
        <extracomment>Why Korvel holds the computer awake, as the desktop shows it; %1 is the wake-up time.</extracomment>
        <translation>Korvel 将在 %1 叫醒您</translation>
    </message>
    <message>
        <source>The song plays on in a player that Korvel did not start and cannot stop. Stop it in that player.</source>
        <translation>歌曲仍在一个不是由 Korvel 启动、Korvel 也无法停止的播放器中播放。请在该播放器中停止它。</translation>
    </message>
</context>
<context>
    <name>Arming</name>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       警告！！！<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>THE MP3 PLAYER CANNOT BE STARTED<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法启动 MP3 播放器<byte value="xd"/>%1：%2</translation>
    </message>
    <message>
        <source>THE MP3 FILE CANNOT BE READ<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取 MP3 文件<byte value="xd"/>%1：%2</translation>
    </message>
    <message>
        <source>THE CLOCK NEVER SHOWS %1<byte value="xd"/>Type the time as the clock shows it, for example %2.</source>
        <extracomment>%1 is the time as typed, %2 an example of a time the clock shows.</extracomment>
        <translation>时钟不会显示 %1<byte value="xd"/>请按时钟显示的格式输入时间，例如 %2。</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法启动 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取 %1：%2。</translation>
    </message>
    <message>
        <source>%1 ended at once on signal %2: %3.</source>
        <extracomment>%1 is the player&apos;s path, %2 the signal&apos;s number, %3 the system&apos;s name for it.</extracomment>
        <translation>%1 因信号 %2（%3）立即退出。</translation>
    </message>
    <message>
        <source>%1 ended at once with status %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 its exit status.</extracomment>
        <translation>%1 立即退出，退出状态为 %2。</translation>
    </message>
</context>
<context>
    <name>Fade</name>
    <message>
        <source>Korvel cannot keep your volumes in a file (%1). Should Korvel be killed while the alarm is set, your audio outputs stay silent until you turn them up yourself.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Korvel 无法将您的音量保存到文件中（%1）。如果 Korvel 在闹钟已开启时被强行终止，您的音频输出将保持静音，直到您自己调高音量。</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of Korvel&apos;s message boxes.</extracomment>
        <translation>确定</translation>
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
        <translation>%1 没有发出声音。</translation>
    </message>
    <message>
        <source>%1 plays %2 muted.</source>
        <extracomment>%1 is the player&apos;s path, %2 the song&apos;s.</extracomment>
        <translation>%1 正在静音播放 %2。</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <extracomment>The song line under the countdown; %1 is the song&apos;s title.</extracomment>
        <translation>正在播放：%1</translation>
    </message>
    <message>
        <source>The song has ended</source>
        <translation>歌曲已播放完毕</translation>
    </message>
</context>
<context>
    <name>SongTitle</name>
    <message>
        <source>Audio Files|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|Other audio files|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>音频文件|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|MPEG Layer 3 (*.mp3)|*.mp3;*.MP3|其他音频文件|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|所有文件 (*)|*</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Alarm set for %1 every day</source>
        <translation>闹钟已设为每天 %1</translation>
    </message>
    <message>
        <source>Alarm set for %1 on weekdays</source>
        <translation>闹钟已设为工作日 %1</translation>
    </message>
    <message>
        <source>Alarm set for %1, %2</source>
        <extracomment>The armed indicator with the days it rings on: %1 is the time, %2 the day names.</extracomment>
        <translation>闹钟已设为 %1，%2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the day names of the armed indicator.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Next ring: %1, %2</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time.</extracomment>
        <translation>下次响铃：%1 %2</translation>
    </message>
    <message>
        <source>The alarm was missed on %1 at %2: the computer was asleep or off, or Korvel was not running, and an alarm more than %3 minutes late does not ring.</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time, %3 the minutes (more than one).</extracomment>
        <translation>错过了 %1 %2 的闹钟：当时计算机处于睡眠或关机状态，或者 Korvel 未在运行，而延迟超过 %3 分钟的闹钟不会响铃。</translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>剩余不到一分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n hour left</source>
        <translation>
            <numerusform>剩余 %n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>剩余 %n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute left</source>
        <translation>
            <numerusform>剩余 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>剩余 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <extracomment>The countdown in words: %1 is &quot;%n hour(s)&quot;, %2 is &quot;%n minute(s)&quot;.</extracomment>
        <translation>剩余 %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm set for %1</source>
        <extracomment>The armed indicator, said by a screen reader; %1 is the wake-up time.</extracomment>
        <translation>闹钟已设为 %1</translation>
    </message>
    <message>
        <source>Alarm rang at %1</source>
        <translation>闹钟已于 %1 响铃</translation>
    </message>
    <message>
        <source>Alarm missed at %1</source>
        <translation>错过了 %1 的闹钟</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <extracomment>The indicator, said by a screen reader, while no alarm is set.</extracomment>
        <translation>闹钟已关闭</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>MP3 Player execute file|%1|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>MP3 播放器可执行文件|%1|所有文件 (*)|*</translation>
    </message>
    <message>
        <source>Enter your MP3 Player path</source>
        <translation>请输入 MP3 播放器的路径</translation>
    </message>
    <message>
        <source>MP3 Player path...</source>
        <translation>MP3 播放器路径...</translation>
    </message>
    <message>
        <source>Path of your MP3 Player</source>
        <translation>MP3 播放器的路径</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>TKorvel</name>
    <message>
        <source>Start Alarm</source>
        <extracomment>The button that arms the alarm.</extracomment>
        <translation>开启闹钟</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <extracomment>The button that disarms the armed alarm.</extracomment>
        <translation>关闭闹钟</translation>
    </message>
    <message>
        <source>&amp;Start Alarm</source>
        <extracomment>The File menu&apos;s item that arms the alarm.</extracomment>
        <translation>开启闹钟(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Stop Alarm</source>
        <extracomment>The File menu&apos;s item that disarms the armed alarm.</extracomment>
        <translation>关闭闹钟(&amp;S)</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>当前时间：</translation>
    </message>
    <message>
        <source>Wake up Time:</source>
        <translation>起床时间：</translation>
    </message>
    <message>
        <source>The Wake up Song</source>
        <translation>起床歌曲</translation>
    </message>
    <message>
        <source>Load MP3...</source>
        <translation>打开 MP3...</translation>
    </message>
    <message>
        <source>Set Player Path</source>
        <translation>设置播放器</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>button</comment>
        <extracomment>The button that ends Korvel.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Snooze Mode (Repeat every 5 min.)</source>
        <translation>贪睡模式（每 5 分钟重复）</translation>
    </message>
    <message>
        <source>TEST</source>
        <extracomment>The small button that plays the song now.</extracomment>
        <translation>测试</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>停止贪睡</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>The bar that fills while the alarm&apos;s time comes nearer.</extracomment>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Plays the song now</source>
        <translation>立即播放歌曲</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load MP3...</source>
        <translation>打开 MP3(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Test Alarm</source>
        <translation>测试闹钟(&amp;T)</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <translation>停止歌曲(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>menu item</comment>
        <extracomment>The File menu&apos;s item that ends Korvel.</extracomment>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <comment>menu</comment>
        <extracomment>The menu that chooses between a single ring and the snooze.</extracomment>
        <translation>模式(&amp;M)</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <extracomment>The Mode menu&apos;s item: the song rings again every five minutes until stopped.</extracomment>
        <translation>贪睡(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Regular</source>
        <extracomment>The Mode menu&apos;s item: the song rings once.</extracomment>
        <translation>普通(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;peat</source>
        <extracomment>The menu of the days the alarm rings on.</extracomment>
        <translation>重复(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <extracomment>Repeat: the alarm rings on one day only.</extracomment>
        <translation>仅一次(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <extracomment>Repeat: the alarm rings on all seven days.</extracomment>
        <translation>每天(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Weekdays</source>
        <extracomment>Repeat: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>工作日(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Set &amp;Player Path...</source>
        <translation>设置播放器路径(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>In 1 Hour</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to an hour from now.</extracomment>
        <translation>1 小时后</translation>
    </message>
    <message>
        <source>In 2 Hours</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to two hours from now.</extracomment>
        <translation>2 小时后</translation>
    </message>
    <message>
        <source>         Korvel<byte value="xd"/><byte value="xd"/>Version %1<byte value="xd"/>An alarm clock that wakes you with a song of your own.<byte value="xd"/>Written by the Korvel developers.<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The About box; %1 is Korvel&apos;s version. Keep the blanks before &quot;Korvel&quot; and the line ends.</extracomment>
        <translation>         Korvel<byte value="xd"/><byte value="xd"/>版本 %1<byte value="xd"/>用您自己选的歌曲叫醒您的闹钟。<byte value="xd"/>由 Korvel 开发者编写。<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Choose MP3 to play!</source>
        <translation>请选择要播放的 MP3！</translation>
    </message>
    <message>
        <source>Rang %1</source>
        <extracomment>The countdown panel after the ring; %1 is the wake-up time.</extracomment>
        <translation>已于 %1 响铃</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <comment>button</comment>
        <extracomment>Short: the countdown&apos;s narrow place.</extracomment>
        <translation>停止歌曲(&amp;O)</translation>
    </message>
</context>
<context>
    <name>WakeTexts</name>
    <message>
        <source>This computer will wake from sleep for the alarm.</source>
        <translation>这台计算机将从睡眠中唤醒以响起闹钟。</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: Korvel may not wake it (see About).</source>
        <translation>这台计算机不会从睡眠中唤醒以响起闹钟：Korvel 无权唤醒它（参见“关于”）。</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its wake timer could not be set.</source>
        <translation>这台计算机不会从睡眠中唤醒以响起闹钟：无法设置其唤醒定时器。</translation>
    </message>
    <message>
        <source>Start the alarm to learn whether this computer wakes from sleep for it.</source>
        <translation>开启闹钟即可得知这台计算机是否会从睡眠中唤醒以响起闹钟。</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: it has no real-time clock that can wake it.</source>
        <translation>这台计算机不会从睡眠中唤醒以响起闹钟：它没有能够唤醒它的实时时钟。</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its real-time clock is not allowed to wake it.</source>
        <translation>这台计算机不会从睡眠中唤醒以响起闹钟：其实时时钟不允许唤醒它。</translation>
    </message>
    <message>
        <source>This computer will wake from sleep for the alarm only where the desktop&apos;s power manager wakes it: Korvel&apos;s helper may not (see About).</source>
        <translation>仅当桌面的电源管理器唤醒这台计算机时，它才会从睡眠中唤醒以响起闹钟：Korvel 的辅助程序无权唤醒（参见“关于”）。</translation>
    </message>
    <message>
        <source>This computer has no real-time clock that can wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>这台计算机没有能够将其从睡眠中唤醒的实时时钟，因此处于睡眠状态的计算机不会为闹钟醒来。</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock is not allowed to wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>这台计算机的实时时钟不允许将其从睡眠中唤醒，因此处于睡眠状态的计算机不会为闹钟醒来。</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock can wake it from sleep for the alarm.</source>
        <translation>这台计算机的实时时钟可以将其从睡眠中唤醒以响起闹钟。</translation>
    </message>
    <message>
        <source>Korvel&apos;s helper korvel-wake has its capability to set the wake-up time.</source>
        <translation>Korvel 的辅助程序 korvel-wake 已拥有设置唤醒时间所需的能力（capability）。</translation>
    </message>
    <message>
        <source>Whether Korvel&apos;s helper korvel-wake may set the wake-up time cannot be read here.</source>
        <translation>无法在此读取 Korvel 的辅助程序 korvel-wake 是否可以设置唤醒时间。</translation>
    </message>
    <message>
        <source>To let Korvel set the wake-up time, give its helper korvel-wake, beside the korvel program, its capability once:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</source>
        <extracomment>Keep &quot;korvel-wake&quot;, &quot;korvel&quot; and the command as they are; %1 is the helper&apos;s path.</extracomment>
        <translation>要让 Korvel 设置唤醒时间，请为 korvel 程序旁边的辅助程序 korvel-wake 授予一次其所需的能力：<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</translation>
    </message>
</context>
</TS>
