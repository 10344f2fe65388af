<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AlarmBook</name>
    <message>
        <source>Two alarms that are on may not ring at the same minute on a common day: %1 rings then.</source>
        <extracomment>Why an alarm is not switched on; %1 is the other alarm&apos;s name, or its time.</extracomment>
        <translation>لا يجوز أن يرن منبهان مفعّلان في الدقيقة نفسها من اليوم نفسه: يرن %1 حينها.</translation>
    </message>
    <message>
        <source>A snooze lasts 1 to %1 minutes.</source>
        <extracomment>%1 is the longest snooze, in minutes.</extracomment>
        <translation>تدوم الغفوة من 1 إلى %1 دقيقة.</translation>
    </message>
    <message>
        <source>There is no alarm %1.</source>
        <extracomment>%1 is the number the command line gave.</extracomment>
        <translation>لا يوجد منبه %1.</translation>
    </message>
</context>
<context>
    <name>AlarmCommand</name>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>وسيط غير متوقع: %1</translation>
    </message>
    <message>
        <source>--days, --song, --label and --snooze go with --add-alarm.</source>
        <translation>تُستخدم الخيارات --days و --song و --label و --snooze مع --add-alarm.</translation>
    </message>
    <message>
        <source>Give one alarm option at a time.</source>
        <translation>حدّد خيارًا واحدًا للمنبه في كل مرة.</translation>
    </message>
    <message>
        <source>--%1 goes with --add-alarm only.</source>
        <translation>يُستخدم الخيار --%1 مع --add-alarm فقط.</translation>
    </message>
    <message>
        <source>No alarm has the number %1.</source>
        <translation>لا يوجد منبه بالرقم %1.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>حُدّد الخيار --%1 أكثر من مرة.</translation>
    </message>
    <message>
        <source>The clock never shows %1: give the time as HH:MM.</source>
        <translation>لا تعرض الساعة %1 أبدًا: اكتب الوقت بالشكل HH:MM.</translation>
    </message>
    <message>
        <source>Unknown days &quot;%1&quot;: give once, daily, weekdays or days such as mon,wed,fri.</source>
        <translation>أيام غير معروفة «%1»: حدّد once أو daily أو weekdays أو أيامًا مثل mon,wed,fri.</translation>
    </message>
    <message>
        <source>The snooze is 0 to %1 minutes, not %2.</source>
        <translation>مدة الغفوة من صفر إلى %1 دقيقة، وليست %2.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>Once</source>
        <extracomment>The alarm list: an alarm that rings once.</extracomment>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Every Day</source>
        <extracomment>The alarm list: an alarm that rings on all seven days.</extracomment>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>The alarm list: an alarm that rings on the region&apos;s working days.</extracomment>
        <translation>أيام العمل</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the day names of an alarm in the alarm list.
----------
Between the parts of an alarm as a screen reader says it: time, days, name.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The next ring and the name of the alarm that rings then.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No time</source>
        <extracomment>The alarm list: an alarm whose wake-up time is not typed yet.</extracomment>
        <translation>بلا وقت</translation>
    </message>
    <message>
        <source>No song</source>
        <extracomment>The alarm list: a row&apos;s song when none is chosen.</extracomment>
        <translation>بلا أغنية</translation>
    </message>
    <message>
        <source>%1, on</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1، مفعّل</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1، معطّل</translation>
    </message>
    <message>
        <source>Korvel Alarms</source>
        <extracomment>The alarm list&apos;s window title.</extracomment>
        <translation>منبهات Korvel</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>The alarm list&apos;s rows, for a screen reader.</extracomment>
        <translation>المنبهات</translation>
    </message>
    <message>
        <source>No alarms. Press Add to make one.</source>
        <extracomment>In the alarm list&apos;s place while there is no alarm.</extracomment>
        <translation>لا منبهات. اضغط «إضافة» لإنشاء منبه.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>الا&amp;سم:</translation>
    </message>
    <message>
        <source>Sn&amp;ooze every:</source>
        <translation>الغفوة &amp;كل:</translation>
    </message>
    <message>
        <source> min.</source>
        <extracomment>After the snooze length in the alarm list, with its blank.</extracomment>
        <translation> د</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إ&amp;ضافة</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>Shows the chosen alarm in the main window, to change it there.</extracomment>
        <translation>&amp;تغيير</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No alarm is on.</source>
        <extracomment>The alarm list&apos;s line while no alarm is on.</extracomment>
        <translation>لا منبه مفعّل.</translation>
    </message>
    <message>
        <source>Remove the alarm %1?</source>
        <extracomment>The alarm list&apos;s one question before it removes an alarm; %1 is its time, days and name.</extracomment>
        <translation>إزالة المنبه %1؟</translation>
    </message>
    <message>
        <source>%1 (a snooze round of %2)</source>
        <extracomment>The next ring when it is a snooze round; %2 is the alarm&apos;s name, or its time.</extracomment>
        <translation>%1 (غفوة المنبه %2)</translation>
    </message>
</context>
<context>
    <name>AlarmCommands</name>
    <message>
        <source>Adds an alarm that is on at HH:MM (24-hour) and prints its number.</source>
        <translation>يضيف منبهًا مفعّلًا عند HH:MM (نظام 24 ساعة) ويطبع رقمه.</translation>
    </message>
    <message>
        <source>With --add-alarm: once (the default), daily, weekdays, or days such as mon,wed,fri.</source>
        <translation>مع --add-alarm: once (الافتراضي) أو daily أو weekdays أو أيام مثل mon,wed,fri.</translation>
    </message>
    <message>
        <source>With --add-alarm: the song the alarm plays.</source>
        <translation>مع --add-alarm: الأغنية التي يشغّلها المنبه.</translation>
    </message>
    <message>
        <source>With --add-alarm: the alarm&apos;s name.</source>
        <translation>مع --add-alarm: اسم المنبه.</translation>
    </message>
    <message>
        <source>With --add-alarm: minutes between snooze rounds, 0 (the default) to 60.</source>
        <translation>مع --add-alarm: الدقائق بين جولات الغفوة، من 0 (الافتراضي) إلى 60.</translation>
    </message>
    <message>
        <source>Prints each alarm: number, time, days, on or off, name and song.</source>
        <translation>يطبع كل منبه: الرقم والوقت والأيام وon أو off والاسم والأغنية.</translation>
    </message>
    <message>
        <source>Removes alarm N.</source>
        <translation>يحذف المنبه N.</translation>
    </message>
    <message>
        <source>Switches alarm N on.</source>
        <translation>يفعّل المنبه N.</translation>
    </message>
    <message>
        <source>Switches alarm N off.</source>
        <translation>يعطّل المنبه N.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 rings in the same minute.</source>
        <translation>المنبه %1 عند %2 يرن في الدقيقة نفسها.</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 (%3) rings in the same minute.</source>
        <translation>المنبه %1 عند %2 (%3) يرن في الدقيقة نفسها.</translation>
    </message>
    <message>
        <source>The kept alarms are of a later Korvel: they stay as they are.</source>
        <translation>المنبهات المحفوظة من إصدار أحدث من Korvel: تبقى كما هي.</translation>
    </message>
    <message>
        <source>The song %1 cannot be read.</source>
        <translation>تتعذر قراءة الأغنية %1.</translation>
    </message>
    <message>
        <source>The alarms cannot be kept in %1: %2</source>
        <translation>يتعذر حفظ المنبهات في %1: %2</translation>
    </message>
    <message>
        <source>Alarm %1 cannot be removed.</source>
        <translation>لا يمكن حذف المنبه %1.</translation>
    </message>
    <message>
        <source>Korvel, an alarm clock. With an alarm option it changes the alarms of the running Korvel, or the kept ones, and opens no window.</source>
        <translation>Korvel منبه. مع خيار منبه يغيّر منبهات Korvel العامل أو المحفوظة ولا يفتح نافذة.</translation>
    </message>
    <message>
        <source>The running Korvel did not answer: nothing was changed here.</source>
        <translation>لم يُجب Korvel العامل: لم يُغيَّر شيء هنا.</translation>
    </message>
</context>
<context>
    <name>AlarmNotices</name>
    <message>
        <source>Show Korvel</source>
        <translation>إظهار Korvel</translation>
    </message>
    <message>
        <source>Rang at %1</source>
        <extracomment>What the countdown panel says after the ring; %1 is the wake-up time.</extracomment>
        <translation>رنّ عند %1</translation>
    </message>
    <message>
        <source>The song is playing.</source>
        <translation>الأغنية قيد التشغيل.</translation>
    </message>
    <message>
        <source>The song has ended.</source>
        <translation>انتهت الأغنية.</translation>
    </message>
    <message>
        <source>The song was stopped.</source>
        <translation>أُوقفت الأغنية.</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <extracomment>The notification&apos;s heading when the alarm rings; %1 is the wake-up time.</extracomment>
        <translation>منبه %1</translation>
    </message>
    <message>
        <source>Stop the Song</source>
        <translation>إيقاف الأغنية</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>إيقاف الغفوة</translation>
    </message>
    <message>
        <source>Stop the Tone</source>
        <translation>إيقاف النغمة</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>فات المنبه</translation>
    </message>
    <message>
        <source>Next round at %1</source>
        <extracomment>While the snooze goes on, when the song plays again; %1 is that time.</extracomment>
        <translation>الجولة التالية في %1</translation>
    </message>
    <message>
        <source>Korvel keeps running</source>
        <translation>يبقى Korvel قيد التشغيل</translation>
    </message>
    <message>
        <source>Korvel keeps running so that the alarm can ring. File &gt; Quit ends it.</source>
        <translation>يبقى Korvel قيد التشغيل لكي يرن المنبّه. ملف &gt; إنهاء يُغلقه.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The notification&apos;s heading of an alarm with a name; %1 is &quot;Alarm 07:30&quot;, %2 its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Alarm missed: %1</source>
        <extracomment>The heading of a missed alarm with a name; %1 is its name.</extracomment>
        <translation>فات المنبه: %1</translation>
    </message>
</context>
<context>
    <name>AlarmSession</name>
    <message>
        <source>Unknown error.</source>
        <translation>خطأ غير معروف.</translation>
    </message>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       تحذير!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>NO MP3 WAS CHOSEN</source>
        <translation>لم يُختر ملف MP3</translation>
    </message>
    <message>
        <source>NO TIME WAS SET</source>
        <translation>لم يُضبط الوقت</translation>
    </message>
    <message>
        <source>Korvel wakes you at %1</source>
        <extracomment>Why Korvel holds the computer awake, as the desktop shows it; %1 is the wake-up time.</extracomment>
        <translation>سيوقظك Korvel عند %1</translation>
    </message>
    <message>
        <source>The song plays on in a player that Korvel did not start and cannot stop. Stop it in that player.</source>
        <translation>تستمر الأغنية في مشغّل لم يشغّله Korvel ولا يستطيع إيقافه. أوقفها في ذلك المشغّل.</translation>
    </message>
</context>
<context>
    <name>Arming</name>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       تحذير!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>THE MP3 PLAYER CANNOT BE STARTED<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر تشغيل مشغل MP3<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE MP3 FILE CANNOT BE READ<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة ملف MP3<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE CLOCK NEVER SHOWS %1<byte value="xd"/>Type the time as the clock shows it, for example %2.</source>
        <extracomment>%1 is the time as typed, %2 an example of a time the clock shows.</extracomment>
        <translation>لا تعرض الساعة %1 أبدًا<byte value="xd"/>اكتب الوقت كما تعرضه الساعة، مثل %2.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّر تشغيل %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة %1: %2.</translation>
    </message>
    <message>
        <source>%1 ended at once on signal %2: %3.</source>
        <extracomment>%1 is the player&apos;s path, %2 the signal&apos;s number, %3 the system&apos;s name for it.</extracomment>
        <translation>انتهى %1 فورًا بالإشارة %2: %3.</translation>
    </message>
    <message>
        <source>%1 ended at once with status %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 its exit status.</extracomment>
        <translation>انتهى %1 فورًا بحالة الخروج %2.</translation>
    </message>
</context>
<context>
    <name>Fade</name>
    <message>
        <source>Korvel cannot keep your volumes in a file (%1). Should Korvel be killed while the alarm is set, your audio outputs stay silent until you turn them up yourself.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>لا يستطيع Korvel حفظ مستويات الصوت في ملف (%1). إن أُنهي Korvel قسرًا والمنبه مضبوط، تبقى مخارج الصوت صامتة حتى ترفعها بنفسك.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of Korvel&apos;s message boxes.</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The button of Korvel&apos;s questions that says yes.</extracomment>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The button of Korvel&apos;s questions that says no.</extracomment>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written left to right, &quot;RTL&quot; in one written right to left.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SongFollower</name>
    <message>
        <source>%1 plays no sound.</source>
        <extracomment>%1 is the player&apos;s path.</extracomment>
        <translation>لا يُصدر %1 أي صوت.</translation>
    </message>
    <message>
        <source>%1 plays %2 muted.</source>
        <extracomment>%1 is the player&apos;s path, %2 the song&apos;s.</extracomment>
        <translation>يشغّل %1 الملف %2 مكتوم الصوت.</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <extracomment>The song line under the countdown; %1 is the song&apos;s title.</extracomment>
        <translation>قيد التشغيل: %1</translation>
    </message>
    <message>
        <source>The song has ended</source>
        <translation>انتهت الأغنية</translation>
    </message>
</context>
<context>
    <name>SongTitle</name>
    <message>
        <source>Audio Files|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|Other audio files|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>ملفات الصوت|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|MPEG Layer 3 (*.mp3)|*.mp3;*.MP3|ملفات صوت أخرى|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|كل الملفات (*)|*</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Alarm set for %1 every day</source>
        <translation>المنبه مضبوط على %1 كل يوم</translation>
    </message>
    <message>
        <source>Alarm set for %1 on weekdays</source>
        <translation>المنبه مضبوط على %1 في أيام العمل</translation>
    </message>
    <message>
        <source>Alarm set for %1, %2</source>
        <extracomment>The armed indicator with the days it rings on: %1 is the time, %2 the day names.</extracomment>
        <translation>المنبه مضبوط على %1، %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the day names of the armed indicator.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>Next ring: %1, %2</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time.</extracomment>
        <translation>الرنين التالي: %1، %2</translation>
    </message>
    <message>
        <source>The alarm was missed on %1 at %2: the computer was asleep or off, or Korvel was not running, and an alarm more than %3 minutes late does not ring.</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time, %3 the minutes (more than one).</extracomment>
        <translation>فات المنبه يوم %1 عند %2: كان الحاسوب في وضع السكون أو مطفأً، أو لم يكن Korvel يعمل، والمنبه المتأخر أكثر من %3 دقيقة لا يرنّ.</translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>بقي أقل من دقيقة</translation>
    </message>
    <message numerus="yes">
        <source>%n hour left</source>
        <translation>
            <numerusform>بقيت %n ساعة</numerusform>
            <numerusform>بقيت ساعة واحدة</numerusform>
            <numerusform>بقيت ساعتان</numerusform>
            <numerusform>بقيت %n ساعات</numerusform>
            <numerusform>بقيت %n ساعة</numerusform>
            <numerusform>بقيت %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>بقيت %n ساعة</numerusform>
            <numerusform>بقيت ساعة واحدة</numerusform>
            <numerusform>بقيت ساعتان</numerusform>
            <numerusform>بقيت %n ساعات</numerusform>
            <numerusform>بقيت %n ساعة</numerusform>
            <numerusform>بقيت %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute left</source>
        <translation>
            <numerusform>بقيت %n دقيقة</numerusform>
            <numerusform>بقيت دقيقة واحدة</numerusform>
            <numerusform>بقيت دقيقتان</numerusform>
            <numerusform>بقيت %n دقائق</numerusform>
            <numerusform>بقيت %n دقيقة</numerusform>
            <numerusform>بقيت %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>بقيت %n دقيقة</numerusform>
            <numerusform>بقيت دقيقة واحدة</numerusform>
            <numerusform>بقيت دقيقتان</numerusform>
            <numerusform>بقيت %n دقائق</numerusform>
            <numerusform>بقيت %n دقيقة</numerusform>
            <numerusform>بقيت %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <extracomment>The countdown in words: %1 is &quot;%n hour(s)&quot;, %2 is &quot;%n minute(s)&quot;.</extracomment>
        <translation>بقي %1 و%2</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm set for %1</source>
        <extracomment>The armed indicator, said by a screen reader; %1 is the wake-up time.</extracomment>
        <translation>المنبه مضبوط على %1</translation>
    </message>
    <message>
        <source>Alarm rang at %1</source>
        <translation>رنّ المنبه عند %1</translation>
    </message>
    <message>
        <source>Alarm missed at %1</source>
        <translation>فات المنبه عند %1</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <extracomment>The indicator, said by a screen reader, while no alarm is set.</extracomment>
        <translation>المنبه معطّل</translation>
    </message>
    <message>
        <source>Every day</source>
        <extracomment>Beside the wake-up time: the alarm rings every day.</extracomment>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>Beside the wake-up time: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>أيام العمل</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>MP3 Player execute file|%1|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>الملف التنفيذي لمشغل MP3|%1|كل الملفات (*)|*</translation>
    </message>
    <message>
        <source>Enter your MP3 Player path</source>
        <translation>أدخل مسار مشغل MP3</translation>
    </message>
    <message>
        <source>MP3 Player path...</source>
        <translation>مسار مشغل MP3...</translation>
    </message>
    <message>
        <source>Path of your MP3 Player</source>
        <translation>مسار مشغل MP3</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إ&amp;لغاء</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;موافق</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>ت&amp;صفّح...</translation>
    </message>
    <message>
        <source>Korvel plays the song with a music player program of your choice.</source>
        <translation>يشغّل Korvel الأغنية ببرنامج مشغّل موسيقى من اختيارك.</translation>
    </message>
    <message>
        <source>Players found on this computer</source>
        <translation>المشغّلات الموجودة على هذا الحاسوب</translation>
    </message>
    <message>
        <source>No program named &quot;%1&quot; is found in the folders of PATH.</source>
        <translation>لا يوجد برنامج باسم «%1» في مجلدات PATH.</translation>
    </message>
    <message>
        <source>the desktop&apos;s default player</source>
        <translation>المشغّل الافتراضي لسطح المكتب</translation>
    </message>
</context>
<context>
    <name>TKorvel</name>
    <message>
        <source>Start Alarm</source>
        <extracomment>The button that arms the alarm.</extracomment>
        <translation>تفعيل المنبه</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <extracomment>The button that disarms the armed alarm.</extracomment>
        <translation>إيقاف المنبه</translation>
    </message>
    <message>
        <source>&amp;Start Alarm</source>
        <extracomment>The File menu&apos;s item that arms the alarm.</extracomment>
        <translation>&amp;تفعيل المنبه</translation>
    </message>
    <message>
        <source>&amp;Stop Alarm</source>
        <extracomment>The File menu&apos;s item that disarms the armed alarm.</extracomment>
        <translation>إي&amp;قاف المنبه</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>الوقت الحالي:</translation>
    </message>
    <message>
        <source>Wake up Time:</source>
        <translation>وقت الاستيقاظ:</translation>
    </message>
    <message>
        <source>The Wake up Song</source>
        <translation>أغنية الاستيقاظ</translation>
    </message>
    <message>
        <source>Load MP3...</source>
        <translation>فتح MP3...</translation>
    </message>
    <message>
        <source>Set Player Path</source>
        <translation>ضبط المشغل</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>button</comment>
        <extracomment>The button that ends Korvel.</extracomment>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>TEST</source>
        <extracomment>The small button that plays the song now.</extracomment>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>إيقاف الغفوة</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>The bar that fills while the alarm&apos;s time comes nearer.</extracomment>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Plays the song now</source>
        <translation>يشغّل الأغنية الآن</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Load MP3...</source>
        <translation>&amp;فتح MP3...</translation>
    </message>
    <message>
        <source>&amp;Test Alarm</source>
        <translation>ا&amp;ختبار المنبه</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <translation>إيقاف الأ&amp;غنية</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>menu item</comment>
        <extracomment>The File menu&apos;s item that ends Korvel.</extracomment>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <comment>menu</comment>
        <extracomment>The menu that chooses between a single ring and the snooze.</extracomment>
        <translation>ال&amp;وضع</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <extracomment>The Mode menu&apos;s item: the song rings again every five minutes until stopped.</extracomment>
        <translation>&amp;غفوة</translation>
    </message>
    <message>
        <source>&amp;Regular</source>
        <extracomment>The Mode menu&apos;s item: the song rings once.</extracomment>
        <translation>&amp;عادي</translation>
    </message>
    <message>
        <source>Re&amp;peat</source>
        <extracomment>The menu of the days the alarm rings on.</extracomment>
        <translation>الت&amp;كرار</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <extracomment>Repeat: the alarm rings on one day only.</extracomment>
        <translation>&amp;مرة واحدة</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <extracomment>Repeat: the alarm rings on all seven days.</extracomment>
        <translation>&amp;كل يوم</translation>
    </message>
    <message>
        <source>&amp;Weekdays</source>
        <extracomment>Repeat: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>أيام ال&amp;عمل</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>الإ&amp;عداد</translation>
    </message>
    <message>
        <source>Set &amp;Player Path...</source>
        <translation>ضبط مسار ال&amp;مشغل...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;حول</translation>
    </message>
    <message>
        <source>In 1 Hour</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to an hour from now.</extracomment>
        <translation>بعد ساعة</translation>
    </message>
    <message>
        <source>In 2 Hours</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to two hours from now.</extracomment>
        <translation>بعد ساعتين</translation>
    </message>
    <message>
        <source>         Korvel<byte value="xd"/><byte value="xd"/>Version %1<byte value="xd"/>An alarm clock that wakes you with a song of your own.<byte value="xd"/>Written by the Korvel developers.<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The About box; %1 is Korvel&apos;s version. Keep the blanks before &quot;Korvel&quot; and the line ends.</extracomment>
        <translation>         Korvel<byte value="xd"/><byte value="xd"/>الإصدار %1<byte value="xd"/>منبه يوقظك بأغنية من اختيارك.<byte value="xd"/>كتبه مطورو Korvel.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Choose MP3 to play!</source>
        <translation>اختر ملف MP3 لتشغيله!</translation>
    </message>
    <message>
        <source>Rang %1</source>
        <extracomment>The countdown panel after the ring; %1 is the wake-up time.</extracomment>
        <translation>رنّ عند %1</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <comment>button</comment>
        <extracomment>Short: the countdown&apos;s narrow place.</extracomment>
        <translation>إيقاف الأ&amp;غنية</translation>
    </message>
    <message>
        <source>The alarm stays set for %1: Korvel starts again at login.</source>
        <extracomment>Said by the Quit button with an alarm set; %1 is its wake-up time.</extracomment>
        <translation>يبقى المنبّه مضبوطًا على %1: يبدأ Korvel من جديد عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Do not say this again</source>
        <extracomment>The check box of that box.</extracomment>
        <translation>لا تقل هذا مرة أخرى</translation>
    </message>
    <message>
        <source>&amp;Alarms...</source>
        <extracomment>The File menu&apos;s item that opens the list of all alarms.</extracomment>
        <translation>ال&amp;منبهات...</translation>
    </message>
    <message>
        <source>Snooze Mode (Repeat every %1 min.)</source>
        <extracomment>The snooze check box; %1 is the minutes between the rounds (5 unless the alarm has its own).</extracomment>
        <translation>الغفوة (تكرار كل %1 د)</translation>
    </message>
</context>
<context>
    <name>WakeTexts</name>
    <message>
        <source>This computer will wake from sleep for the alarm.</source>
        <translation>سيستيقظ هذا الحاسوب من السكون من أجل المنبه.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: Korvel may not wake it (see About).</source>
        <translation>لن يستيقظ هذا الحاسوب من السكون من أجل المنبه: لا يُسمح لـ Korvel بإيقاظه (انظر «حول»).</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its wake timer could not be set.</source>
        <translation>لن يستيقظ هذا الحاسوب من السكون من أجل المنبه: تعذّر ضبط مؤقّت الإيقاظ فيه.</translation>
    </message>
    <message>
        <source>Start the alarm to learn whether this computer wakes from sleep for it.</source>
        <translation>فعّل المنبه لتعرف هل يستيقظ هذا الحاسوب من السكون من أجله.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: it has no real-time clock that can wake it.</source>
        <translation>لن يستيقظ هذا الحاسوب من السكون من أجل المنبه: ليست فيه ساعة وقت حقيقي يمكنها إيقاظه.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its real-time clock is not allowed to wake it.</source>
        <translation>لن يستيقظ هذا الحاسوب من السكون من أجل المنبه: لا يُسمح لساعة الوقت الحقيقي فيه بإيقاظه.</translation>
    </message>
    <message>
        <source>This computer will wake from sleep for the alarm only where the desktop&apos;s power manager wakes it: Korvel&apos;s helper may not (see About).</source>
        <translation>لن يستيقظ هذا الحاسوب من السكون من أجل المنبه إلا حيث يوقظه مدير الطاقة في سطح المكتب: لا يُسمح لمساعد Korvel بذلك (انظر «حول»).</translation>
    </message>
    <message>
        <source>This computer has no real-time clock that can wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>ليست في هذا الحاسوب ساعة وقت حقيقي يمكنها إيقاظه من السكون، لذا لن يستيقظ الحاسوب النائم من أجل المنبه.</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock is not allowed to wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>لا يُسمح لساعة الوقت الحقيقي في هذا الحاسوب بإيقاظه من السكون، لذا لن يستيقظ الحاسوب النائم من أجل المنبه.</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock can wake it from sleep for the alarm.</source>
        <translation>تستطيع ساعة الوقت الحقيقي في هذا الحاسوب إيقاظه من السكون من أجل المنبه.</translation>
    </message>
    <message>
        <source>Korvel&apos;s helper korvel-wake has its capability to set the wake-up time.</source>
        <translation>لدى korvel-wake، مساعد Korvel، الصلاحية (capability) اللازمة لضبط وقت الإيقاظ.</translation>
    </message>
    <message>
        <source>Whether Korvel&apos;s helper korvel-wake may set the wake-up time cannot be read here.</source>
        <translation>لا يمكن هنا معرفة هل يُسمح لـ korvel-wake، مساعد Korvel، بضبط وقت الإيقاظ.</translation>
    </message>
    <message>
        <source>To let Korvel set the wake-up time, give its helper korvel-wake, beside the korvel program, its capability once:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</source>
        <extracomment>Keep &quot;korvel-wake&quot;, &quot;korvel&quot; and the command as they are; %1 is the helper&apos;s path.</extracomment>
        <translation>للسماح لـ Korvel بضبط وقت الإيقاظ، امنح مساعده korvel-wake، الموجود بجانب برنامج korvel، صلاحيته مرة واحدة:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</translation>
    </message>
</context>
</TS>
