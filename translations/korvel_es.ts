<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlarmBook</name>
    <message>
        <source>Two alarms that are on may not ring at the same minute on a common day: %1 rings then.</source>
        <extracomment>Why an alarm is not switched on; %1 is the other alarm&apos;s name, or its time.</extracomment>
        <translation>Dos alarmas activadas no pueden sonar en el mismo minuto de un mismo día: %1 suena entonces.</translation>
    </message>
    <message>
        <source>A snooze lasts 1 to %1 minutes.</source>
        <extracomment>%1 is the longest snooze, in minutes.</extracomment>
        <translation>Una repetición dura de 1 a %1 minutos.</translation>
    </message>
    <message>
        <source>There is no alarm %1.</source>
        <extracomment>%1 is the number the command line gave.</extracomment>
        <translation>No hay ninguna alarma %1.</translation>
    </message>
</context>
<context>
    <name>AlarmCommand</name>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>--days, --song, --label and --snooze go with --add-alarm.</source>
        <translation>--days, --song, --label y --snooze se usan con --add-alarm.</translation>
    </message>
    <message>
        <source>Give one alarm option at a time.</source>
        <translation>Indique una sola opción de alarma cada vez.</translation>
    </message>
    <message>
        <source>--%1 goes with --add-alarm only.</source>
        <translation>--%1 solo se usa con --add-alarm.</translation>
    </message>
    <message>
        <source>No alarm has the number %1.</source>
        <translation>Ninguna alarma tiene el número %1.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 se ha indicado más de una vez.</translation>
    </message>
    <message>
        <source>The clock never shows %1: give the time as HH:MM.</source>
        <translation>El reloj nunca muestra %1: indique la hora como HH:MM.</translation>
    </message>
    <message>
        <source>Unknown days &quot;%1&quot;: give once, daily, weekdays or days such as mon,wed,fri.</source>
        <translation>Días desconocidos «%1»: indique once, daily, weekdays o días como mon,wed,fri.</translation>
    </message>
    <message>
        <source>The snooze is 0 to %1 minutes, not %2.</source>
        <translation>El tiempo de posponer va de 0 a %1 minutos, no %2.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>Once</source>
        <extracomment>The alarm list: an alarm that rings once.</extracomment>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Every Day</source>
        <extracomment>The alarm list: an alarm that rings on all seven days.</extracomment>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>The alarm list: an alarm that rings on the region&apos;s working days.</extracomment>
        <translation>Entre semana</translation>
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
        <translation>Sin hora</translation>
    </message>
    <message>
        <source>No song</source>
        <extracomment>The alarm list: a row&apos;s song when none is chosen.</extracomment>
        <translation>Sin canción</translation>
    </message>
    <message>
        <source>%1, on</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1, activada</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1, desactivada</translation>
    </message>
    <message>
        <source>Korvel Alarms</source>
        <extracomment>The alarm list&apos;s window title.</extracomment>
        <translation>Alarmas de Korvel</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>The alarm list&apos;s rows, for a screen reader.</extracomment>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>No alarms. Press Add to make one.</source>
        <extracomment>In the alarm list&apos;s place while there is no alarm.</extracomment>
        <translation>No hay alarmas. Pulse Añadir para crear una.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Sn&amp;ooze every:</source>
        <translation>Pos&amp;poner cada:</translation>
    </message>
    <message>
        <source> min.</source>
        <extracomment>After the snooze length in the alarm list, with its blank.</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>Shows the chosen alarm in the main window, to change it there.</extracomment>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No alarm is on.</source>
        <extracomment>The alarm list&apos;s line while no alarm is on.</extracomment>
        <translation>Ninguna alarma está activada.</translation>
    </message>
    <message>
        <source>Remove the alarm %1?</source>
        <extracomment>The alarm list&apos;s one question before it removes an alarm; %1 is its time, days and name.</extracomment>
        <translation>¿Quitar la alarma %1?</translation>
    </message>
    <message>
        <source>%1 (a snooze round of %2)</source>
        <extracomment>The next ring when it is a snooze round; %2 is the alarm&apos;s name, or its time.</extracomment>
        <translation>%1 (una repetición de %2)</translation>
    </message>
</context>
<context>
    <name>AlarmCommands</name>
    <message>
        <source>Adds an alarm that is on at HH:MM (24-hour) and prints its number.</source>
        <translation>Añade una alarma activada a las HH:MM (24 horas) e imprime su número.</translation>
    </message>
    <message>
        <source>With --add-alarm: once (the default), daily, weekdays, or days such as mon,wed,fri.</source>
        <translation>Con --add-alarm: once (predeterminado), daily, weekdays o días como mon,wed,fri.</translation>
    </message>
    <message>
        <source>With --add-alarm: the song the alarm plays.</source>
        <translation>Con --add-alarm: la canción que suena en la alarma.</translation>
    </message>
    <message>
        <source>With --add-alarm: the alarm&apos;s name.</source>
        <translation>Con --add-alarm: el nombre de la alarma.</translation>
    </message>
    <message>
        <source>With --add-alarm: minutes between snooze rounds, 0 (the default) to 60.</source>
        <translation>Con --add-alarm: minutos entre repeticiones, de 0 (predeterminado) a 60.</translation>
    </message>
    <message>
        <source>Prints each alarm: number, time, days, on or off, name and song.</source>
        <translation>Imprime cada alarma: número, hora, días, on u off, nombre y canción.</translation>
    </message>
    <message>
        <source>Removes alarm N.</source>
        <translation>Elimina la alarma N.</translation>
    </message>
    <message>
        <source>Switches alarm N on.</source>
        <translation>Activa la alarma N.</translation>
    </message>
    <message>
        <source>Switches alarm N off.</source>
        <translation>Desactiva la alarma N.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 rings in the same minute.</source>
        <translation>La alarma %1 de las %2 suena en el mismo minuto.</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 (%3) rings in the same minute.</source>
        <translation>La alarma %1 de las %2 (%3) suena en el mismo minuto.</translation>
    </message>
    <message>
        <source>The kept alarms are of a later Korvel: they stay as they are.</source>
        <translation>Las alarmas guardadas son de un Korvel más reciente: se quedan como están.</translation>
    </message>
    <message>
        <source>The song %1 cannot be read.</source>
        <translation>No se puede leer la canción %1.</translation>
    </message>
    <message>
        <source>The alarms cannot be kept in %1: %2</source>
        <translation>No se pueden guardar las alarmas en %1: %2</translation>
    </message>
    <message>
        <source>Alarm %1 cannot be removed.</source>
        <translation>La alarma %1 no se puede quitar.</translation>
    </message>
    <message>
        <source>Korvel, an alarm clock. With an alarm option it changes the alarms of the running Korvel, or the kept ones, and opens no window.</source>
        <translation>Korvel, un despertador. Con una opción de alarma cambia las alarmas del Korvel en marcha, o las guardadas, y no abre ninguna ventana.</translation>
    </message>
    <message>
        <source>The running Korvel did not answer: nothing was changed here.</source>
        <translation>El Korvel en marcha no respondió: aquí no se cambió nada.</translation>
    </message>
</context>
<context>
    <name>AlarmNotices</name>
    <message>
        <source>Show Korvel</source>
        <translation>Mostrar Korvel</translation>
    </message>
    <message>
        <source>Rang at %1</source>
        <extracomment>What the countdown panel says after the ring; %1 is the wake-up time.</extracomment>
        <translation>Sonó a las %1</translation>
    </message>
    <message>
        <source>The song is playing.</source>
        <translation>La canción se está reproduciendo.</translation>
    </message>
    <message>
        <source>The song has ended.</source>
        <translation>La canción ha terminado.</translation>
    </message>
    <message>
        <source>The song was stopped.</source>
        <translation>La canción se ha detenido.</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <extracomment>The notification&apos;s heading when the alarm rings; %1 is the wake-up time.</extracomment>
        <translation>Alarma %1</translation>
    </message>
    <message>
        <source>Stop the Song</source>
        <translation>Detener la canción</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>Dejar de posponer</translation>
    </message>
    <message>
        <source>Stop the Tone</source>
        <translation>Detener el tono</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Alarma perdida</translation>
    </message>
    <message>
        <source>Next round at %1</source>
        <extracomment>While the snooze goes on, when the song plays again; %1 is that time.</extracomment>
        <translation>Próxima ronda a las %1</translation>
    </message>
    <message>
        <source>Korvel keeps running</source>
        <translation>Korvel sigue en marcha</translation>
    </message>
    <message>
        <source>Korvel keeps running so that the alarm can ring. File &gt; Quit ends it.</source>
        <translation>Korvel sigue en marcha para que la alarma pueda sonar. Archivo &gt; Salir lo cierra.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The notification&apos;s heading of an alarm with a name; %1 is &quot;Alarm 07:30&quot;, %2 its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Alarm missed: %1</source>
        <extracomment>The heading of a missed alarm with a name; %1 is its name.</extracomment>
        <translation>Alarma perdida: %1</translation>
    </message>
</context>
<context>
    <name>AlarmSession</name>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       ¡¡¡ATENCIÓN!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>NO MP3 WAS CHOSEN</source>
        <translation>NO SE HA ELEGIDO NINGÚN MP3</translation>
    </message>
    <message>
        <source>NO TIME WAS SET</source>
        <translation>NO SE HA FIJADO NINGUNA HORA</translation>
    </message>
    <message>
        <source>Korvel wakes you at %1</source>
        <extracomment>Why Korvel holds the computer awake, as the desktop shows it; %1 is the wake-up time.</extracomment>
        <translation>Korvel le despertará a las %1</translation>
    </message>
    <message>
        <source>The song plays on in a player that Korvel did not start and cannot stop. Stop it in that player.</source>
        <translation>La canción sigue sonando en un reproductor que Korvel no inició y no puede detener. Deténgala en ese reproductor.</translation>
    </message>
</context>
<context>
    <name>Arming</name>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       ¡¡¡ATENCIÓN!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>THE MP3 PLAYER CANNOT BE STARTED<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>NO SE PUEDE INICIAR EL REPRODUCTOR DE MP3<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE MP3 FILE CANNOT BE READ<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>NO SE PUEDE LEER EL ARCHIVO MP3<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE CLOCK NEVER SHOWS %1<byte value="xd"/>Type the time as the clock shows it, for example %2.</source>
        <extracomment>%1 is the time as typed, %2 an example of a time the clock shows.</extracomment>
        <translation>EL RELOJ NUNCA MUESTRA %1<byte value="xd"/>Escriba la hora tal como la muestra el reloj, por ejemplo %2.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede iniciar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 ended at once on signal %2: %3.</source>
        <extracomment>%1 is the player&apos;s path, %2 the signal&apos;s number, %3 the system&apos;s name for it.</extracomment>
        <translation>%1 terminó en el acto por la señal %2: %3.</translation>
    </message>
    <message>
        <source>%1 ended at once with status %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 its exit status.</extracomment>
        <translation>%1 terminó en el acto con el estado %2.</translation>
    </message>
</context>
<context>
    <name>Fade</name>
    <message>
        <source>Korvel cannot keep your volumes in a file (%1). Should Korvel be killed while the alarm is set, your audio outputs stay silent until you turn them up yourself.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Korvel no puede guardar sus volúmenes en un archivo (%1). Si Korvel se cierra a la fuerza mientras la alarma está activada, sus salidas de audio seguirán en silencio hasta que usted mismo las suba.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of Korvel&apos;s message boxes.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The button of Korvel&apos;s questions that says yes.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The button of Korvel&apos;s questions that says no.</extracomment>
        <translation>No</translation>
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
        <translation>%1 no reproduce ningún sonido.</translation>
    </message>
    <message>
        <source>%1 plays %2 muted.</source>
        <extracomment>%1 is the player&apos;s path, %2 the song&apos;s.</extracomment>
        <translation>%1 reproduce %2 silenciado.</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <extracomment>The song line under the countdown; %1 is the song&apos;s title.</extracomment>
        <translation>Reproduciendo: %1</translation>
    </message>
    <message>
        <source>The song has ended</source>
        <translation>La canción ha terminado</translation>
    </message>
</context>
<context>
    <name>SongTitle</name>
    <message>
        <source>Audio Files|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|Other audio files|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>Archivos de audio|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|MPEG Layer 3 (*.mp3)|*.mp3;*.MP3|Otros archivos de audio|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|Todos los archivos (*)|*</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Alarm set for %1 every day</source>
        <translation>Alarma fijada para las %1 todos los días</translation>
    </message>
    <message>
        <source>Alarm set for %1 on weekdays</source>
        <translation>Alarma fijada para las %1 los días laborables</translation>
    </message>
    <message>
        <source>Alarm set for %1, %2</source>
        <extracomment>The armed indicator with the days it rings on: %1 is the time, %2 the day names.</extracomment>
        <translation>Alarma fijada para las %1, %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the day names of the armed indicator.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Next ring: %1, %2</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time.</extracomment>
        <translation>Próxima alarma: %1, %2</translation>
    </message>
    <message>
        <source>The alarm was missed on %1 at %2: the computer was asleep or off, or Korvel was not running, and an alarm more than %3 minutes late does not ring.</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time, %3 the minutes (more than one).</extracomment>
        <translation>Se perdió la alarma del %1 a las %2: el equipo estaba en suspensión o apagado, o Korvel no estaba en marcha, y una alarma con más de %3 minutos de retraso no suena.</translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>queda menos de un minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n hour left</source>
        <translation>
            <numerusform>queda %n hora</numerusform>
            <numerusform>quedan %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>queda %n hora</numerusform>
            <numerusform>quedan %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute left</source>
        <translation>
            <numerusform>queda %n minuto</numerusform>
            <numerusform>quedan %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>queda %n minuto</numerusform>
            <numerusform>quedan %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <extracomment>The countdown in words: %1 is &quot;%n hour(s)&quot;, %2 is &quot;%n minute(s)&quot;.</extracomment>
        <translation>quedan %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Alarm set for %1</source>
        <extracomment>The armed indicator, said by a screen reader; %1 is the wake-up time.</extracomment>
        <translation>Alarma fijada para las %1</translation>
    </message>
    <message>
        <source>Alarm rang at %1</source>
        <translation>La alarma sonó a las %1</translation>
    </message>
    <message>
        <source>Alarm missed at %1</source>
        <translation>Alarma de las %1 perdida</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <extracomment>The indicator, said by a screen reader, while no alarm is set.</extracomment>
        <translation>Alarma desactivada</translation>
    </message>
    <message>
        <source>Every day</source>
        <extracomment>Beside the wake-up time: the alarm rings every day.</extracomment>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>Beside the wake-up time: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>Laborables</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>MP3 Player execute file|%1|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>Ejecutable del reproductor de MP3|%1|Todos los archivos (*)|*</translation>
    </message>
    <message>
        <source>Enter your MP3 Player path</source>
        <translation>Introduzca la ruta de su reproductor de MP3</translation>
    </message>
    <message>
        <source>MP3 Player path...</source>
        <translation>Ruta del reproductor de MP3...</translation>
    </message>
    <message>
        <source>Path of your MP3 Player</source>
        <translation>Ruta de su reproductor de MP3</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Korvel plays the song with a music player program of your choice.</source>
        <translation>Korvel reproduce la canción con el reproductor de música que elija.</translation>
    </message>
    <message>
        <source>Players found on this computer</source>
        <translation>Reproductores encontrados en este equipo</translation>
    </message>
    <message>
        <source>No program named &quot;%1&quot; is found in the folders of PATH.</source>
        <translation>No hay ningún programa llamado «%1» en las carpetas de PATH.</translation>
    </message>
    <message>
        <source>the desktop&apos;s default player</source>
        <translation>el reproductor predeterminado del escritorio</translation>
    </message>
</context>
<context>
    <name>TKorvel</name>
    <message>
        <source>Start Alarm</source>
        <extracomment>The button that arms the alarm.</extracomment>
        <translation>Activar alarma</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <extracomment>The button that disarms the armed alarm.</extracomment>
        <translation>Detener alarma</translation>
    </message>
    <message>
        <source>&amp;Start Alarm</source>
        <extracomment>The File menu&apos;s item that arms the alarm.</extracomment>
        <translation>&amp;Activar alarma</translation>
    </message>
    <message>
        <source>&amp;Stop Alarm</source>
        <extracomment>The File menu&apos;s item that disarms the armed alarm.</extracomment>
        <translation>&amp;Detener alarma</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Hora actual:</translation>
    </message>
    <message>
        <source>Wake up Time:</source>
        <translation>Alarma a las:</translation>
    </message>
    <message>
        <source>The Wake up Song</source>
        <translation>Canción de alarma</translation>
    </message>
    <message>
        <source>Load MP3...</source>
        <translation>Cargar MP3...</translation>
    </message>
    <message>
        <source>Set Player Path</source>
        <translation>Reproductor...</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>button</comment>
        <extracomment>The button that ends Korvel.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>TEST</source>
        <extracomment>The small button that plays the song now.</extracomment>
        <translation>PROBAR</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>Dejar de posponer</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>The bar that fills while the alarm&apos;s time comes nearer.</extracomment>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Plays the song now</source>
        <translation>Reproduce la canción ahora</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load MP3...</source>
        <translation>&amp;Cargar MP3...</translation>
    </message>
    <message>
        <source>&amp;Test Alarm</source>
        <translation>&amp;Probar alarma</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <translation>Detener la ca&amp;nción</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>menu item</comment>
        <extracomment>The File menu&apos;s item that ends Korvel.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <comment>menu</comment>
        <extracomment>The menu that chooses between a single ring and the snooze.</extracomment>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <extracomment>The Mode menu&apos;s item: the song rings again every five minutes until stopped.</extracomment>
        <translation>&amp;Posponer</translation>
    </message>
    <message>
        <source>&amp;Regular</source>
        <extracomment>The Mode menu&apos;s item: the song rings once.</extracomment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Re&amp;peat</source>
        <extracomment>The menu of the days the alarm rings on.</extracomment>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Once</source>
        <extracomment>Repeat: the alarm rings on one day only.</extracomment>
        <translation>&amp;Una vez</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <extracomment>Repeat: the alarm rings on all seven days.</extracomment>
        <translation>&amp;Todos los días</translation>
    </message>
    <message>
        <source>&amp;Weekdays</source>
        <extracomment>Repeat: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>Días &amp;laborables</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>A&amp;justes</translation>
    </message>
    <message>
        <source>Set &amp;Player Path...</source>
        <translation>&amp;Ruta del reproductor...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>In 1 Hour</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to an hour from now.</extracomment>
        <translation>Dentro de 1 hora</translation>
    </message>
    <message>
        <source>In 2 Hours</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to two hours from now.</extracomment>
        <translation>Dentro de 2 horas</translation>
    </message>
    <message>
        <source>         Korvel<byte value="xd"/><byte value="xd"/>Version %1<byte value="xd"/>An alarm clock that wakes you with a song of your own.<byte value="xd"/>Written by the Korvel developers.<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The About box; %1 is Korvel&apos;s version. Keep the blanks before &quot;Korvel&quot; and the line ends.</extracomment>
        <translation>         Korvel<byte value="xd"/><byte value="xd"/>Versión %1<byte value="xd"/>Un despertador que le despierta con la canción que usted elija.<byte value="xd"/>Escrito por los desarrolladores de Korvel.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Choose MP3 to play!</source>
        <translation>¡Elija un MP3 para reproducir!</translation>
    </message>
    <message>
        <source>Rang %1</source>
        <extracomment>The countdown panel after the ring; %1 is the wake-up time.</extracomment>
        <translation>Sonó %1</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <comment>button</comment>
        <extracomment>Short: the countdown&apos;s narrow place.</extracomment>
        <translation>Parar ca&amp;nción</translation>
    </message>
    <message>
        <source>The alarm stays set for %1: Korvel starts again at login.</source>
        <extracomment>Said by the Quit button with an alarm set; %1 is its wake-up time.</extracomment>
        <translation>La alarma sigue puesta para las %1: Korvel vuelve a iniciarse al entrar.</translation>
    </message>
    <message>
        <source>Do not say this again</source>
        <extracomment>The check box of that box.</extracomment>
        <translation>No volver a decirlo</translation>
    </message>
    <message>
        <source>&amp;Alarms...</source>
        <extracomment>The File menu&apos;s item that opens the list of all alarms.</extracomment>
        <translation>&amp;Lista de alarmas...</translation>
    </message>
    <message>
        <source>Snooze Mode (Repeat every %1 min.)</source>
        <extracomment>The snooze check box; %1 is the minutes between the rounds (5 unless the alarm has its own).</extracomment>
        <translation>Posponer (repetir cada %1 min)</translation>
    </message>
</context>
<context>
    <name>WakeTexts</name>
    <message>
        <source>This computer will wake from sleep for the alarm.</source>
        <translation>Este equipo saldrá de la suspensión para la alarma.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: Korvel may not wake it (see About).</source>
        <translation>Este equipo no saldrá de la suspensión para la alarma: Korvel no tiene permiso para despertarlo (vea Acerca de).</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its wake timer could not be set.</source>
        <translation>Este equipo no saldrá de la suspensión para la alarma: no se pudo programar su temporizador de activación.</translation>
    </message>
    <message>
        <source>Start the alarm to learn whether this computer wakes from sleep for it.</source>
        <translation>Active la alarma para saber si este equipo saldrá de la suspensión para ella.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: it has no real-time clock that can wake it.</source>
        <translation>Este equipo no saldrá de la suspensión para la alarma: no tiene un reloj de tiempo real que pueda despertarlo.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its real-time clock is not allowed to wake it.</source>
        <translation>Este equipo no saldrá de la suspensión para la alarma: su reloj de tiempo real no tiene permiso para despertarlo.</translation>
    </message>
    <message>
        <source>This computer will wake from sleep for the alarm only where the desktop&apos;s power manager wakes it: Korvel&apos;s helper may not (see About).</source>
        <translation>Este equipo solo saldrá de la suspensión para la alarma si lo despierta el gestor de energía del escritorio: el asistente de Korvel no tiene permiso (vea Acerca de).</translation>
    </message>
    <message>
        <source>This computer has no real-time clock that can wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>Este equipo no tiene un reloj de tiempo real que pueda sacarlo de la suspensión, así que, si está suspendido, no despertará para la alarma.</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock is not allowed to wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>El reloj de tiempo real de este equipo no tiene permiso para sacarlo de la suspensión, así que, si está suspendido, no despertará para la alarma.</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock can wake it from sleep for the alarm.</source>
        <translation>El reloj de tiempo real de este equipo puede sacarlo de la suspensión para la alarma.</translation>
    </message>
    <message>
        <source>Korvel&apos;s helper korvel-wake has its capability to set the wake-up time.</source>
        <translation>El asistente de Korvel, korvel-wake, tiene la capability que le permite fijar la hora de activación.</translation>
    </message>
    <message>
        <source>Whether Korvel&apos;s helper korvel-wake may set the wake-up time cannot be read here.</source>
        <translation>Desde aquí no se puede saber si el asistente de Korvel, korvel-wake, puede fijar la hora de activación.</translation>
    </message>
    <message>
        <source>To let Korvel set the wake-up time, give its helper korvel-wake, beside the korvel program, its capability once:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</source>
        <extracomment>Keep &quot;korvel-wake&quot;, &quot;korvel&quot; and the command as they are; %1 is the helper&apos;s path.</extracomment>
        <translation>Para que Korvel pueda fijar la hora de activación, dé una sola vez su capability a su asistente korvel-wake, situado junto al programa korvel:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</translation>
    </message>
</context>
</TS>
