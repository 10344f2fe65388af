<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AlarmCommand</name>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Onverwacht argument: %1</translation>
    </message>
    <message>
        <source>--days, --song, --label and --snooze go with --add-alarm.</source>
        <translation>--days, --song, --label en --snooze horen bij --add-alarm.</translation>
    </message>
    <message>
        <source>Give one alarm option at a time.</source>
        <translation>Geef één wekkeroptie tegelijk.</translation>
    </message>
    <message>
        <source>--%1 goes with --add-alarm only.</source>
        <translation>--%1 hoort alleen bij --add-alarm.</translation>
    </message>
    <message>
        <source>No alarm has the number %1.</source>
        <translation>Er is geen wekker met nummer %1.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 is meer dan eens opgegeven.</translation>
    </message>
    <message>
        <source>The clock never shows %1: give the time as HH:MM.</source>
        <translation>De klok toont nooit %1: geef de tijd als UU:MM.</translation>
    </message>
    <message>
        <source>Unknown days &quot;%1&quot;: give once, daily, weekdays or days such as mon,wed,fri.</source>
        <translation>Onbekende dagen &quot;%1&quot;: geef once, daily, weekdays of dagen zoals mon,wed,fri.</translation>
    </message>
    <message>
        <source>The snooze is 0 to %1 minutes, not %2.</source>
        <translation>Sluimeren duurt 0 tot %1 minuten, niet %2.</translation>
    </message>
</context>
<context>
    <name>AlarmNotices</name>
    <message>
        <source>Show Korvel</source>
        <translation>Korvel tonen</translation>
    </message>
    <message>
        <source>Rang at %1</source>
        <extracomment>What the countdown panel says after the ring; %1 is the wake-up time.</extracomment>
        <translation>Afgegaan om %1</translation>
    </message>
    <message>
        <source>The song is playing.</source>
        <translation>Het nummer wordt afgespeeld.</translation>
    </message>
    <message>
        <source>The song has ended.</source>
        <translation>Het nummer is afgelopen.</translation>
    </message>
    <message>
        <source>The song was stopped.</source>
        <translation>Het nummer is gestopt.</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <extracomment>The notification&apos;s heading when the alarm rings; %1 is the wake-up time.</extracomment>
        <translation>Wekker %1</translation>
    </message>
    <message>
        <source>Stop the Song</source>
        <translation>Nummer stoppen</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>Sluimeren stoppen</translation>
    </message>
    <message>
        <source>Stop the Tone</source>
        <translation>Toon stoppen</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Wekker gemist</translation>
    </message>
    <message>
        <source>Next round at %1</source>
        <extracomment>While the snooze goes on, when the song plays again; %1 is that time.</extracomment>
        <translation>Volgende ronde om %1</translation>
    </message>
    <message>
        <source>Korvel keeps running</source>
        <translation>Korvel blijft actief</translation>
    </message>
    <message>
        <source>Korvel keeps running so that the alarm can ring. File &gt; Quit ends it.</source>
        <translation>Korvel blijft actief zodat de wekker kan afgaan. Bestand &gt; Afsluiten beëindigt het.</translation>
    </message>
</context>
<context>
    <name>AlarmSession</name>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       WAARSCHUWING!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>NO MP3 WAS CHOSEN</source>
        <translation>ER IS GEEN MP3 GEKOZEN</translation>
    </message>
    <message>
        <source>NO TIME WAS SET</source>
        <translation>ER IS GEEN TIJD INGESTELD</translation>
    </message>
    <message>
        <source>Korvel wakes you at %1</source>
        <extracomment>Why Korvel holds the computer awake, as the desktop shows it; %1 is the wake-up time.</extracomment>
        <translation>Korvel wekt je om %1</translation>
    </message>
    <message>
        <source>The song plays on in a player that Korvel did not start and cannot stop. Stop it in that player.</source>
        <translation>Het nummer speelt verder in een speler die Korvel niet heeft gestart en niet kan stoppen. Stop het in die speler.</translation>
    </message>
</context>
<context>
    <name>Arming</name>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       WAARSCHUWING!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>THE MP3 PLAYER CANNOT BE STARTED<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>DE MP3-SPELER KAN NIET WORDEN GESTART<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE MP3 FILE CANNOT BE READ<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>HET MP3-BESTAND KAN NIET WORDEN GELEZEN<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE CLOCK NEVER SHOWS %1<byte value="xd"/>Type the time as the clock shows it, for example %2.</source>
        <extracomment>%1 is the time as typed, %2 an example of a time the clock shows.</extracomment>
        <translation>DE KLOK TOONT NOOIT %1<byte value="xd"/>Typ de tijd zoals de klok hem toont, bijvoorbeeld %2.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Kan %1 niet starten: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Kan %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>%1 ended at once on signal %2: %3.</source>
        <extracomment>%1 is the player&apos;s path, %2 the signal&apos;s number, %3 the system&apos;s name for it.</extracomment>
        <translation>%1 stopte meteen door signaal %2: %3.</translation>
    </message>
    <message>
        <source>%1 ended at once with status %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 its exit status.</extracomment>
        <translation>%1 stopte meteen met status %2.</translation>
    </message>
</context>
<context>
    <name>Fade</name>
    <message>
        <source>Korvel cannot keep your volumes in a file (%1). Should Korvel be killed while the alarm is set, your audio outputs stay silent until you turn them up yourself.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Korvel kan je volumes niet in een bestand bewaren (%1). Wordt Korvel afgebroken terwijl de wekker aan staat, dan blijven je audio-uitgangen stil tot je ze zelf weer harder zet.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of Korvel&apos;s message boxes.</extracomment>
        <translation>OK</translation>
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
        <translation>%1 speelt geen geluid af.</translation>
    </message>
    <message>
        <source>%1 plays %2 muted.</source>
        <extracomment>%1 is the player&apos;s path, %2 the song&apos;s.</extracomment>
        <translation>%1 speelt %2 gedempt af.</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <extracomment>The song line under the countdown; %1 is the song&apos;s title.</extracomment>
        <translation>Speelt af: %1</translation>
    </message>
    <message>
        <source>The song has ended</source>
        <translation>Het nummer is afgelopen</translation>
    </message>
</context>
<context>
    <name>SongTitle</name>
    <message>
        <source>Audio Files|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|Other audio files|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>Audiobestanden|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|Andere audiobestanden|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|Alle bestanden (*)|*</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Alarm set for %1 every day</source>
        <translation>Wekker gezet op %1, elke dag</translation>
    </message>
    <message>
        <source>Alarm set for %1 on weekdays</source>
        <translation>Wekker gezet op %1, op werkdagen</translation>
    </message>
    <message>
        <source>Alarm set for %1, %2</source>
        <extracomment>The armed indicator with the days it rings on: %1 is the time, %2 the day names.</extracomment>
        <translation>Wekker gezet op %1, %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the day names of the armed indicator.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Next ring: %1, %2</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time.</extracomment>
        <translation>Volgende keer: %1, %2</translation>
    </message>
    <message>
        <source>The alarm was missed on %1 at %2: the computer was asleep or off, or Korvel was not running, and an alarm more than %3 minutes late does not ring.</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time, %3 the minutes (more than one).</extracomment>
        <translation>De wekker van %1 om %2 is gemist: de computer sliep of stond uit, of Korvel draaide niet, en een wekker die meer dan %3 minuten te laat is, gaat niet af.</translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>nog minder dan een minuut</translation>
    </message>
    <message numerus="yes">
        <source>%n hour left</source>
        <translation>
            <numerusform>nog %n uur</numerusform>
            <numerusform>nog %n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>nog %n uur</numerusform>
            <numerusform>nog %n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute left</source>
        <translation>
            <numerusform>nog %n minuut</numerusform>
            <numerusform>nog %n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>nog %n minuut</numerusform>
            <numerusform>nog %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <extracomment>The countdown in words: %1 is &quot;%n hour(s)&quot;, %2 is &quot;%n minute(s)&quot;.</extracomment>
        <translation>nog %1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm set for %1</source>
        <extracomment>The armed indicator, said by a screen reader; %1 is the wake-up time.</extracomment>
        <translation>Wekker gezet op %1</translation>
    </message>
    <message>
        <source>Alarm rang at %1</source>
        <translation>Wekker ging af om %1</translation>
    </message>
    <message>
        <source>Alarm missed at %1</source>
        <translation>Wekker van %1 gemist</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <extracomment>The indicator, said by a screen reader, while no alarm is set.</extracomment>
        <translation>Wekker uit</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>MP3 Player execute file|%1|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>Programmabestand van MP3-speler|%1|Alle bestanden (*)|*</translation>
    </message>
    <message>
        <source>Enter your MP3 Player path</source>
        <translation>Voer het pad naar je MP3-speler in</translation>
    </message>
    <message>
        <source>MP3 Player path...</source>
        <translation>Pad naar MP3-speler...</translation>
    </message>
    <message>
        <source>Path of your MP3 Player</source>
        <translation>Pad naar je MP3-speler</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
</context>
<context>
    <name>TKorvel</name>
    <message>
        <source>Start Alarm</source>
        <extracomment>The button that arms the alarm.</extracomment>
        <translation>Wekker aan</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <extracomment>The button that disarms the armed alarm.</extracomment>
        <translation>Wekker uit</translation>
    </message>
    <message>
        <source>&amp;Start Alarm</source>
        <extracomment>The File menu&apos;s item that arms the alarm.</extracomment>
        <translation>Wekker &amp;aan</translation>
    </message>
    <message>
        <source>&amp;Stop Alarm</source>
        <extracomment>The File menu&apos;s item that disarms the armed alarm.</extracomment>
        <translation>Wekker &amp;uit</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Huidige tijd:</translation>
    </message>
    <message>
        <source>Wake up Time:</source>
        <translation>Wektijd:</translation>
    </message>
    <message>
        <source>The Wake up Song</source>
        <translation>Het weknummer</translation>
    </message>
    <message>
        <source>Load MP3...</source>
        <translation>MP3 laden...</translation>
    </message>
    <message>
        <source>Set Player Path</source>
        <translation>Speler kiezen</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>button</comment>
        <extracomment>The button that ends Korvel.</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Snooze Mode (Repeat every 5 min.)</source>
        <translation>Sluimeren (elke 5 min. herhalen)</translation>
    </message>
    <message>
        <source>TEST</source>
        <extracomment>The small button that plays the song now.</extracomment>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>Sluimeren stoppen</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>The bar that fills while the alarm&apos;s time comes nearer.</extracomment>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Plays the song now</source>
        <translation>Speelt het nummer nu af</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Load MP3...</source>
        <translation>MP3 &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Test Alarm</source>
        <translation>Wekker &amp;testen</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <translation>Nummer st&amp;oppen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>menu item</comment>
        <extracomment>The File menu&apos;s item that ends Korvel.</extracomment>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <comment>menu</comment>
        <extracomment>The menu that chooses between a single ring and the snooze.</extracomment>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <extracomment>The Mode menu&apos;s item: the song rings again every five minutes until stopped.</extracomment>
        <translation>&amp;Sluimeren</translation>
    </message>
    <message>
        <source>&amp;Regular</source>
        <extracomment>The Mode menu&apos;s item: the song rings once.</extracomment>
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>Re&amp;peat</source>
        <extracomment>The menu of the days the alarm rings on.</extracomment>
        <translation>&amp;Herhalen</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <extracomment>Repeat: the alarm rings on one day only.</extracomment>
        <translation>&amp;Eenmalig</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <extracomment>Repeat: the alarm rings on all seven days.</extracomment>
        <translation>Elke &amp;dag</translation>
    </message>
    <message>
        <source>&amp;Weekdays</source>
        <extracomment>Repeat: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>&amp;Werkdagen</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>O&amp;pties</translation>
    </message>
    <message>
        <source>Set &amp;Player Path...</source>
        <translation>&amp;Pad naar speler instellen...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>In 1 Hour</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to an hour from now.</extracomment>
        <translation>Over 1 uur</translation>
    </message>
    <message>
        <source>In 2 Hours</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to two hours from now.</extracomment>
        <translation>Over 2 uur</translation>
    </message>
    <message>
        <source>         Korvel<byte value="xd"/><byte value="xd"/>Version %1<byte value="xd"/>An alarm clock that wakes you with a song of your own.<byte value="xd"/>Written by the Korvel developers.<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The About box; %1 is Korvel&apos;s version. Keep the blanks before &quot;Korvel&quot; and the line ends.</extracomment>
        <translation>         Korvel<byte value="xd"/><byte value="xd"/>Versie %1<byte value="xd"/>Een wekker die je wekt met een nummer naar keuze.<byte value="xd"/>Geschreven door de ontwikkelaars van Korvel.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Choose MP3 to play!</source>
        <translation>Kies een MP3 om af te spelen!</translation>
    </message>
    <message>
        <source>Rang %1</source>
        <extracomment>The countdown panel after the ring; %1 is the wake-up time.</extracomment>
        <translation>Ging af %1</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <comment>button</comment>
        <extracomment>Short: the countdown&apos;s narrow place.</extracomment>
        <translation>Stop &amp;nummer</translation>
    </message>
</context>
<context>
    <name>WakeTexts</name>
    <message>
        <source>This computer will wake from sleep for the alarm.</source>
        <translation>Deze computer ontwaakt voor de wekker uit de slaapstand.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: Korvel may not wake it (see About).</source>
        <translation>Deze computer ontwaakt niet voor de wekker uit de slaapstand: Korvel mag hem niet wekken (zie Over).</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its wake timer could not be set.</source>
        <translation>Deze computer ontwaakt niet voor de wekker uit de slaapstand: de wektimer kon niet worden ingesteld.</translation>
    </message>
    <message>
        <source>Start the alarm to learn whether this computer wakes from sleep for it.</source>
        <translation>Zet de wekker aan om te zien of deze computer er uit de slaapstand voor ontwaakt.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: it has no real-time clock that can wake it.</source>
        <translation>Deze computer ontwaakt niet voor de wekker uit de slaapstand: hij heeft geen realtimeklok die hem kan wekken.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its real-time clock is not allowed to wake it.</source>
        <translation>Deze computer ontwaakt niet voor de wekker uit de slaapstand: zijn realtimeklok mag hem niet wekken.</translation>
    </message>
    <message>
        <source>This computer will wake from sleep for the alarm only where the desktop&apos;s power manager wakes it: Korvel&apos;s helper may not (see About).</source>
        <translation>Deze computer ontwaakt alleen voor de wekker uit de slaapstand als het energiebeheer van de desktop hem wekt: het hulpprogramma van Korvel mag dat niet (zie Over).</translation>
    </message>
    <message>
        <source>This computer has no real-time clock that can wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>Deze computer heeft geen realtimeklok die hem uit de slaapstand kan wekken, dus in de slaapstand ontwaakt hij niet voor de wekker.</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock is not allowed to wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>De realtimeklok van deze computer mag hem niet uit de slaapstand wekken, dus in de slaapstand ontwaakt hij niet voor de wekker.</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock can wake it from sleep for the alarm.</source>
        <translation>De realtimeklok van deze computer kan hem voor de wekker uit de slaapstand wekken.</translation>
    </message>
    <message>
        <source>Korvel&apos;s helper korvel-wake has its capability to set the wake-up time.</source>
        <translation>Het hulpprogramma korvel-wake van Korvel heeft de capability om de wektijd in te stellen.</translation>
    </message>
    <message>
        <source>Whether Korvel&apos;s helper korvel-wake may set the wake-up time cannot be read here.</source>
        <translation>Hier valt niet te lezen of het hulpprogramma korvel-wake van Korvel de wektijd mag instellen.</translation>
    </message>
    <message>
        <source>To let Korvel set the wake-up time, give its helper korvel-wake, beside the korvel program, its capability once:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</source>
        <extracomment>Keep &quot;korvel-wake&quot;, &quot;korvel&quot; and the command as they are; %1 is the helper&apos;s path.</extracomment>
        <translation>Geef het hulpprogramma korvel-wake, naast het programma korvel, eenmalig zijn capability, zodat Korvel de wektijd kan instellen:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</translation>
    </message>
</context>
</TS>
