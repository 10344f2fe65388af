<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AlarmBook</name>
    <message>
        <source>Two alarms that are on may not ring at the same minute on a common day: %1 rings then.</source>
        <extracomment>Why an alarm is not switched on; %1 is the other alarm&apos;s name, or its time.</extracomment>
        <translation>Twee ingeschakelde wekkers mogen niet op dezelfde dag in dezelfde minuut afgaan: %1 gaat dan af.</translation>
    </message>
    <message>
        <source>A snooze lasts 1 to %1 minutes.</source>
        <extracomment>%1 is the longest snooze, in minutes.</extracomment>
        <translation>Een sluimerpauze duurt 1 tot %1 minuten.</translation>
    </message>
    <message>
        <source>There is no alarm %1.</source>
        <extracomment>%1 is the number the command line gave.</extracomment>
        <translation>Er is geen wekker %1.</translation>
    </message>
</context>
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
    <name>AlarmList</name>
    <message>
        <source>Once</source>
        <extracomment>The alarm list: an alarm that rings once.</extracomment>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Every Day</source>
        <extracomment>The alarm list: an alarm that rings on all seven days.</extracomment>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>The alarm list: an alarm that rings on the region&apos;s working days.</extracomment>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the day names of an alarm in the alarm list.
----------
Between the parts of an alarm as a screen reader says it: time, days, name.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The next ring and the name of the alarm that rings then.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No time</source>
        <extracomment>The alarm list: an alarm whose wake-up time is not typed yet.</extracomment>
        <translation>Geen tijd</translation>
    </message>
    <message>
        <source>No song</source>
        <extracomment>The alarm list: a row&apos;s song when none is chosen.</extracomment>
        <translation>Geen nummer</translation>
    </message>
    <message>
        <source>%1, on</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1, aan</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1, uit</translation>
    </message>
    <message>
        <source>Korvel Alarms</source>
        <extracomment>The alarm list&apos;s window title.</extracomment>
        <translation>Korvel-wekkers</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>The alarm list&apos;s rows, for a screen reader.</extracomment>
        <translation>Wekkers</translation>
    </message>
    <message>
        <source>No alarms. Press Add to make one.</source>
        <extracomment>In the alarm list&apos;s place while there is no alarm.</extracomment>
        <translation>Geen wekkers. Druk op Toevoegen om er een te maken.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>Sn&amp;ooze every:</source>
        <translation>S&amp;luimeren elke:</translation>
    </message>
    <message>
        <source> min.</source>
        <extracomment>After the snooze length in the alarm list, with its blank.</extracomment>
        <translation> min.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>Shows the chosen alarm in the main window, to change it there.</extracomment>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No alarm is on.</source>
        <extracomment>The alarm list&apos;s line while no alarm is on.</extracomment>
        <translation>Er staat geen wekker aan.</translation>
    </message>
    <message>
        <source>Remove the alarm %1?</source>
        <extracomment>The alarm list&apos;s one question before it removes an alarm; %1 is its time, days and name.</extracomment>
        <translation>Wekker %1 verwijderen?</translation>
    </message>
    <message>
        <source>%1 (a snooze round of %2)</source>
        <extracomment>The next ring when it is a snooze round; %2 is the alarm&apos;s name, or its time.</extracomment>
        <translation>%1 (een sluimerronde van %2)</translation>
    </message>
</context>
<context>
    <name>AlarmCommands</name>
    <message>
        <source>Adds an alarm that is on at HH:MM (24-hour) and prints its number.</source>
        <translation>Voegt een ingeschakelde wekker om HH:MM (24 uur) toe en toont zijn nummer.</translation>
    </message>
    <message>
        <source>With --add-alarm: once (the default), daily, weekdays, or days such as mon,wed,fri.</source>
        <translation>Met --add-alarm: once (standaard), daily, weekdays of dagen zoals mon,wed,fri.</translation>
    </message>
    <message>
        <source>With --add-alarm: the song the alarm plays.</source>
        <translation>Met --add-alarm: het nummer dat de wekker speelt.</translation>
    </message>
    <message>
        <source>With --add-alarm: the alarm&apos;s name.</source>
        <translation>Met --add-alarm: de naam van de wekker.</translation>
    </message>
    <message>
        <source>With --add-alarm: minutes between snooze rounds, 0 (the default) to 60.</source>
        <translation>Met --add-alarm: minuten tussen de sluimerrondes, 0 (standaard) tot 60.</translation>
    </message>
    <message>
        <source>Prints each alarm: number, time, days, on or off, name and song.</source>
        <translation>Toont elke wekker: nummer, tijd, dagen, on of off, naam en nummer.</translation>
    </message>
    <message>
        <source>Removes alarm N.</source>
        <translation>Verwijdert wekker N.</translation>
    </message>
    <message>
        <source>Switches alarm N on.</source>
        <translation>Schakelt wekker N in.</translation>
    </message>
    <message>
        <source>Switches alarm N off.</source>
        <translation>Schakelt wekker N uit.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 rings in the same minute.</source>
        <translation>Wekker %1 om %2 gaat in dezelfde minuut af.</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 (%3) rings in the same minute.</source>
        <translation>Wekker %1 om %2 (%3) gaat in dezelfde minuut af.</translation>
    </message>
    <message>
        <source>The kept alarms are of a later Korvel: they stay as they are.</source>
        <translation>De bewaarde wekkers zijn van een nieuwere Korvel: ze blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>The song %1 cannot be read.</source>
        <translation>Het nummer %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The alarms cannot be kept in %1: %2</source>
        <translation>De wekkers kunnen niet in %1 worden bewaard: %2</translation>
    </message>
    <message>
        <source>Alarm %1 cannot be removed.</source>
        <translation>Wekker %1 kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Korvel, an alarm clock. With an alarm option it changes the alarms of the running Korvel, or the kept ones, and opens no window.</source>
        <translation>Korvel, een wekker. Met een wekkeroptie wijzigt hij de wekkers van de draaiende Korvel, of de bewaarde, en opent hij geen venster.</translation>
    </message>
    <message>
        <source>The running Korvel did not answer: nothing was changed here.</source>
        <translation>De draaiende Korvel antwoordde niet: hier is niets gewijzigd.</translation>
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
    <message>
        <source>%1: %2</source>
        <extracomment>The notification&apos;s heading of an alarm with a name; %1 is &quot;Alarm 07:30&quot;, %2 its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Alarm missed: %1</source>
        <extracomment>The heading of a missed alarm with a name; %1 is its name.</extracomment>
        <translation>Wekker gemist: %1</translation>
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
    <message>
        <source>Yes</source>
        <extracomment>The button of Korvel&apos;s questions that says yes.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The button of Korvel&apos;s questions that says no.</extracomment>
        <translation>Nee</translation>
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
    <message>
        <source>Every day</source>
        <extracomment>Beside the wake-up time: the alarm rings every day.</extracomment>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>Beside the wake-up time: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>Werkdagen</translation>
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
    <message>
        <source>Korvel plays the song with a music player program of your choice.</source>
        <translation>Korvel speelt het nummer af met een muziekspeler naar keuze.</translation>
    </message>
    <message>
        <source>Players found on this computer</source>
        <translation>Spelers gevonden op deze computer</translation>
    </message>
    <message>
        <source>No program named &quot;%1&quot; is found in the folders of PATH.</source>
        <translation>Er staat geen programma met de naam ‘%1’ in de mappen van PATH.</translation>
    </message>
    <message>
        <source>the desktop&apos;s default player</source>
        <translation>de standaardspeler van het bureaublad</translation>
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
    <message>
        <source>The alarm stays set for %1: Korvel starts again at login.</source>
        <extracomment>Said by the Quit button with an alarm set; %1 is its wake-up time.</extracomment>
        <translation>Het alarm blijft ingesteld op %1: Korvel start opnieuw bij het aanmelden.</translation>
    </message>
    <message>
        <source>Do not say this again</source>
        <extracomment>The check box of that box.</extracomment>
        <translation>Niet meer zeggen</translation>
    </message>
    <message>
        <source>&amp;Alarms...</source>
        <extracomment>The File menu&apos;s item that opens the list of all alarms.</extracomment>
        <translation>&amp;Wekkers...</translation>
    </message>
    <message>
        <source>Snooze Mode (Repeat every %1 min.)</source>
        <extracomment>The snooze check box; %1 is the minutes between the rounds (5 unless the alarm has its own).</extracomment>
        <translation>Sluimeren (elke %1 min. herhalen)</translation>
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
