<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlarmBook</name>
    <message>
        <source>Two alarms that are on may not ring at the same minute on a common day: %1 rings then.</source>
        <extracomment>Why an alarm is not switched on; %1 is the other alarm&apos;s name, or its time.</extracomment>
        <translation>Dois alarmes ligados não podem tocar no mesmo minuto de um mesmo dia: %1 toca nesse momento.</translation>
    </message>
    <message>
        <source>A snooze lasts 1 to %1 minutes.</source>
        <extracomment>%1 is the longest snooze, in minutes.</extracomment>
        <translation>Uma soneca dura de 1 a %1 minutos.</translation>
    </message>
    <message>
        <source>There is no alarm %1.</source>
        <extracomment>%1 is the number the command line gave.</extracomment>
        <translation>Não existe o alarme %1.</translation>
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
        <translation>--days, --song, --label e --snooze só valem com --add-alarm.</translation>
    </message>
    <message>
        <source>Give one alarm option at a time.</source>
        <translation>Informe uma opção de alarme por vez.</translation>
    </message>
    <message>
        <source>--%1 goes with --add-alarm only.</source>
        <translation>--%1 só vale com --add-alarm.</translation>
    </message>
    <message>
        <source>No alarm has the number %1.</source>
        <translation>Nenhum alarme tem o número %1.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 foi informado mais de uma vez.</translation>
    </message>
    <message>
        <source>The clock never shows %1: give the time as HH:MM.</source>
        <translation>O relógio nunca mostra %1: informe a hora como HH:MM.</translation>
    </message>
    <message>
        <source>Unknown days &quot;%1&quot;: give once, daily, weekdays or days such as mon,wed,fri.</source>
        <translation>Dias desconhecidos &quot;%1&quot;: informe once, daily, weekdays ou dias como mon,wed,fri.</translation>
    </message>
    <message>
        <source>The snooze is 0 to %1 minutes, not %2.</source>
        <translation>A soneca vai de 0 a %1 minutos, não %2.</translation>
    </message>
</context>
<context>
    <name>AlarmList</name>
    <message>
        <source>Once</source>
        <extracomment>The alarm list: an alarm that rings once.</extracomment>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Every Day</source>
        <extracomment>The alarm list: an alarm that rings on all seven days.</extracomment>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>The alarm list: an alarm that rings on the region&apos;s working days.</extracomment>
        <translation>Dias úteis</translation>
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
        <translation>Sem horário</translation>
    </message>
    <message>
        <source>No song</source>
        <extracomment>The alarm list: a row&apos;s song when none is chosen.</extracomment>
        <translation>Sem música</translation>
    </message>
    <message>
        <source>%1, on</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1, ligado</translation>
    </message>
    <message>
        <source>%1, off</source>
        <extracomment>A row of the alarm list for a screen reader; %1 is its time, days and name.</extracomment>
        <translation>%1, desligado</translation>
    </message>
    <message>
        <source>Korvel Alarms</source>
        <extracomment>The alarm list&apos;s window title.</extracomment>
        <translation>Alarmes do Korvel</translation>
    </message>
    <message>
        <source>Alarms</source>
        <extracomment>The alarm list&apos;s rows, for a screen reader.</extracomment>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>No alarms. Press Add to make one.</source>
        <extracomment>In the alarm list&apos;s place while there is no alarm.</extracomment>
        <translation>Nenhum alarme. Clique em Adicionar para criar um.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Sn&amp;ooze every:</source>
        <translation>S&amp;oneca a cada:</translation>
    </message>
    <message>
        <source> min.</source>
        <extracomment>After the snooze length in the alarm list, with its blank.</extracomment>
        <translation> min.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <extracomment>Shows the chosen alarm in the main window, to change it there.</extracomment>
        <translation>Al&amp;terar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No alarm is on.</source>
        <extracomment>The alarm list&apos;s line while no alarm is on.</extracomment>
        <translation>Nenhum alarme está ligado.</translation>
    </message>
    <message>
        <source>Remove the alarm %1?</source>
        <extracomment>The alarm list&apos;s one question before it removes an alarm; %1 is its time, days and name.</extracomment>
        <translation>Remover o alarme %1?</translation>
    </message>
    <message>
        <source>%1 (a snooze round of %2)</source>
        <extracomment>The next ring when it is a snooze round; %2 is the alarm&apos;s name, or its time.</extracomment>
        <translation>%1 (uma soneca de %2)</translation>
    </message>
</context>
<context>
    <name>AlarmCommands</name>
    <message>
        <source>Adds an alarm that is on at HH:MM (24-hour) and prints its number.</source>
        <translation>Adiciona um alarme ligado às HH:MM (24 horas) e mostra seu número.</translation>
    </message>
    <message>
        <source>With --add-alarm: once (the default), daily, weekdays, or days such as mon,wed,fri.</source>
        <translation>Com --add-alarm: once (o padrão), daily, weekdays ou dias como mon,wed,fri.</translation>
    </message>
    <message>
        <source>With --add-alarm: the song the alarm plays.</source>
        <translation>Com --add-alarm: a música que o alarme toca.</translation>
    </message>
    <message>
        <source>With --add-alarm: the alarm&apos;s name.</source>
        <translation>Com --add-alarm: o nome do alarme.</translation>
    </message>
    <message>
        <source>With --add-alarm: minutes between snooze rounds, 0 (the default) to 60.</source>
        <translation>Com --add-alarm: minutos entre as sonecas, de 0 (o padrão) a 60.</translation>
    </message>
    <message>
        <source>Prints each alarm: number, time, days, on or off, name and song.</source>
        <translation>Mostra cada alarme: número, hora, dias, on ou off, nome e música.</translation>
    </message>
    <message>
        <source>Removes alarm N.</source>
        <translation>Remove o alarme N.</translation>
    </message>
    <message>
        <source>Switches alarm N on.</source>
        <translation>Liga o alarme N.</translation>
    </message>
    <message>
        <source>Switches alarm N off.</source>
        <translation>Desliga o alarme N.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 rings in the same minute.</source>
        <translation>O alarme %1 das %2 toca no mesmo minuto.</translation>
    </message>
    <message>
        <source>Alarm %1 at %2 (%3) rings in the same minute.</source>
        <translation>O alarme %1 das %2 (%3) toca no mesmo minuto.</translation>
    </message>
    <message>
        <source>The kept alarms are of a later Korvel: they stay as they are.</source>
        <translation>Os alarmes guardados são de um Korvel mais novo: ficam como estão.</translation>
    </message>
    <message>
        <source>The song %1 cannot be read.</source>
        <translation>Não é possível ler a música %1.</translation>
    </message>
    <message>
        <source>The alarms cannot be kept in %1: %2</source>
        <translation>Não é possível guardar os alarmes em %1: %2</translation>
    </message>
    <message>
        <source>Alarm %1 cannot be removed.</source>
        <translation>O alarme %1 não pode ser removido.</translation>
    </message>
    <message>
        <source>Korvel, an alarm clock. With an alarm option it changes the alarms of the running Korvel, or the kept ones, and opens no window.</source>
        <translation>Korvel, um despertador. Com uma opção de alarme, ele altera os alarmes do Korvel em execução, ou os guardados, e não abre janela.</translation>
    </message>
    <message>
        <source>The running Korvel did not answer: nothing was changed here.</source>
        <translation>O Korvel em execução não respondeu: nada foi alterado aqui.</translation>
    </message>
</context>
<context>
    <name>AlarmNotices</name>
    <message>
        <source>Show Korvel</source>
        <translation>Mostrar o Korvel</translation>
    </message>
    <message>
        <source>Rang at %1</source>
        <extracomment>What the countdown panel says after the ring; %1 is the wake-up time.</extracomment>
        <translation>Tocou às %1</translation>
    </message>
    <message>
        <source>The song is playing.</source>
        <translation>A música está tocando.</translation>
    </message>
    <message>
        <source>The song has ended.</source>
        <translation>A música terminou.</translation>
    </message>
    <message>
        <source>The song was stopped.</source>
        <translation>A música foi parada.</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <extracomment>The notification&apos;s heading when the alarm rings; %1 is the wake-up time.</extracomment>
        <translation>Alarme das %1</translation>
    </message>
    <message>
        <source>Stop the Song</source>
        <translation>Parar a música</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>Parar a soneca</translation>
    </message>
    <message>
        <source>Stop the Tone</source>
        <translation>Parar o toque</translation>
    </message>
    <message>
        <source>Alarm missed</source>
        <translation>Alarme perdido</translation>
    </message>
    <message>
        <source>Next round at %1</source>
        <extracomment>While the snooze goes on, when the song plays again; %1 is that time.</extracomment>
        <translation>Próxima rodada às %1</translation>
    </message>
    <message>
        <source>Korvel keeps running</source>
        <translation>O Korvel continua em execução</translation>
    </message>
    <message>
        <source>Korvel keeps running so that the alarm can ring. File &gt; Quit ends it.</source>
        <translation>O Korvel continua em execução para que o alarme possa tocar. Arquivo &gt; Sair o encerra.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The notification&apos;s heading of an alarm with a name; %1 is &quot;Alarm 07:30&quot;, %2 its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Alarm missed: %1</source>
        <extracomment>The heading of a missed alarm with a name; %1 is its name.</extracomment>
        <translation>Alarme perdido: %1</translation>
    </message>
</context>
<context>
    <name>AlarmSession</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       ATENÇÃO!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>NO MP3 WAS CHOSEN</source>
        <translation>NENHUM MP3 FOI ESCOLHIDO</translation>
    </message>
    <message>
        <source>NO TIME WAS SET</source>
        <translation>NENHUMA HORA FOI DEFINIDA</translation>
    </message>
    <message>
        <source>Korvel wakes you at %1</source>
        <extracomment>Why Korvel holds the computer awake, as the desktop shows it; %1 is the wake-up time.</extracomment>
        <translation>O Korvel vai despertar você às %1</translation>
    </message>
    <message>
        <source>The song plays on in a player that Korvel did not start and cannot stop. Stop it in that player.</source>
        <translation>A música continua em um player que o Korvel não iniciou e não pode parar. Pare-a nesse player.</translation>
    </message>
</context>
<context>
    <name>Arming</name>
    <message>
        <source>       WARNING!!!<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The heading of a box that stops the arming; keep the blanks before it and the line ends.</extracomment>
        <translation>       ATENÇÃO!!!<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>THE MP3 PLAYER CANNOT BE STARTED<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>NÃO É POSSÍVEL INICIAR O REPRODUTOR DE MP3<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE MP3 FILE CANNOT BE READ<byte value="xd"/>%1: %2</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>NÃO É POSSÍVEL LER O ARQUIVO MP3<byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>THE CLOCK NEVER SHOWS %1<byte value="xd"/>Type the time as the clock shows it, for example %2.</source>
        <extracomment>%1 is the time as typed, %2 an example of a time the clock shows.</extracomment>
        <translation>O RELÓGIO NUNCA MOSTRA %1<byte value="xd"/>Digite a hora como o relógio a mostra, por exemplo %2.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível iniciar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <extracomment>%1 is the song&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível ler %1: %2.</translation>
    </message>
    <message>
        <source>%1 ended at once on signal %2: %3.</source>
        <extracomment>%1 is the player&apos;s path, %2 the signal&apos;s number, %3 the system&apos;s name for it.</extracomment>
        <translation>%1 terminou logo em seguida pelo sinal %2: %3.</translation>
    </message>
    <message>
        <source>%1 ended at once with status %2.</source>
        <extracomment>%1 is the player&apos;s path, %2 its exit status.</extracomment>
        <translation>%1 terminou logo em seguida com o status %2.</translation>
    </message>
</context>
<context>
    <name>Fade</name>
    <message>
        <source>Korvel cannot keep your volumes in a file (%1). Should Korvel be killed while the alarm is set, your audio outputs stay silent until you turn them up yourself.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>O Korvel não consegue guardar seus volumes em um arquivo (%1). Se o Korvel for encerrado à força com o alarme ativado, suas saídas de áudio ficarão mudas até você aumentar o volume.</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>The button of Korvel&apos;s questions that says no.</extracomment>
        <translation>Não</translation>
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
        <translation>%1 não reproduz nenhum som.</translation>
    </message>
    <message>
        <source>%1 plays %2 muted.</source>
        <extracomment>%1 is the player&apos;s path, %2 the song&apos;s.</extracomment>
        <translation>%1 reproduz %2 sem som.</translation>
    </message>
    <message>
        <source>Playing: %1</source>
        <extracomment>The song line under the countdown; %1 is the song&apos;s title.</extracomment>
        <translation>Tocando: %1</translation>
    </message>
    <message>
        <source>The song has ended</source>
        <translation>A música terminou</translation>
    </message>
</context>
<context>
    <name>SongTitle</name>
    <message>
        <source>Audio Files|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|Other audio files|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>Arquivos de áudio|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|Outros arquivos de áudio|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|Todos os arquivos (*)|*</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Alarm set for %1 every day</source>
        <translation>Alarme definido para as %1 todos os dias</translation>
    </message>
    <message>
        <source>Alarm set for %1 on weekdays</source>
        <translation>Alarme definido para as %1 nos dias úteis</translation>
    </message>
    <message>
        <source>Alarm set for %1, %2</source>
        <extracomment>The armed indicator with the days it rings on: %1 is the time, %2 the day names.</extracomment>
        <translation>Alarme definido para as %1, %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the day names of the armed indicator.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Next ring: %1, %2</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time.</extracomment>
        <translation>Próximo toque: %1, %2</translation>
    </message>
    <message>
        <source>The alarm was missed on %1 at %2: the computer was asleep or off, or Korvel was not running, and an alarm more than %3 minutes late does not ring.</source>
        <extracomment>%1 is the region&apos;s long date, %2 its time, %3 the minutes (more than one).</extracomment>
        <translation>O alarme de %1 às %2 foi perdido: o computador estava suspenso ou desligado, ou o Korvel não estava em execução, e um alarme com mais de %3 minutos de atraso não toca.</translation>
    </message>
    <message>
        <source>less than a minute left</source>
        <translation>falta menos de um minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n hour left</source>
        <translation>
            <numerusform>falta %n hora</numerusform>
            <numerusform>faltam %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours left</source>
        <translation>
            <numerusform>falta %n hora</numerusform>
            <numerusform>faltam %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute left</source>
        <translation>
            <numerusform>falta %n minuto</numerusform>
            <numerusform>faltam %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>falta %n minuto</numerusform>
            <numerusform>faltam %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <extracomment>The countdown in words: %1 is &quot;%n hour(s)&quot;, %2 is &quot;%n minute(s)&quot;.</extracomment>
        <translation>faltam %1 e %2</translation>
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
        <translation>Alarme definido para as %1</translation>
    </message>
    <message>
        <source>Alarm rang at %1</source>
        <translation>O alarme tocou às %1</translation>
    </message>
    <message>
        <source>Alarm missed at %1</source>
        <translation>Alarme das %1 perdido</translation>
    </message>
    <message>
        <source>Alarm off</source>
        <extracomment>The indicator, said by a screen reader, while no alarm is set.</extracomment>
        <translation>Alarme desativado</translation>
    </message>
    <message>
        <source>Every day</source>
        <extracomment>Beside the wake-up time: the alarm rings every day.</extracomment>
        <translation>Todo dia</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <extracomment>Beside the wake-up time: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>Dias úteis</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>MP3 Player execute file|%1|All files (*)|*</source>
        <extracomment>The file dialog&apos;s filters: a name, &quot;|&quot;, its patterns, &quot;|&quot;, and so on; translate the names.</extracomment>
        <translation>Executável do reprodutor de MP3|%1|Todos os arquivos (*)|*</translation>
    </message>
    <message>
        <source>Enter your MP3 Player path</source>
        <translation>Informe o caminho do reprodutor de MP3</translation>
    </message>
    <message>
        <source>MP3 Player path...</source>
        <translation>Caminho do reprodutor de MP3...</translation>
    </message>
    <message>
        <source>Path of your MP3 Player</source>
        <translation>Caminho do seu reprodutor de MP3</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Korvel plays the song with a music player program of your choice.</source>
        <translation>O Korvel toca a música com o reprodutor de música que você escolher.</translation>
    </message>
    <message>
        <source>Players found on this computer</source>
        <translation>Reprodutores encontrados neste computador</translation>
    </message>
    <message>
        <source>No program named &quot;%1&quot; is found in the folders of PATH.</source>
        <translation>Nenhum programa chamado “%1” foi encontrado nas pastas do PATH.</translation>
    </message>
    <message>
        <source>the desktop&apos;s default player</source>
        <translation>o reprodutor padrão da área de trabalho</translation>
    </message>
</context>
<context>
    <name>TKorvel</name>
    <message>
        <source>Start Alarm</source>
        <extracomment>The button that arms the alarm.</extracomment>
        <translation>Iniciar alarme</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <extracomment>The button that disarms the armed alarm.</extracomment>
        <translation>Parar alarme</translation>
    </message>
    <message>
        <source>&amp;Start Alarm</source>
        <extracomment>The File menu&apos;s item that arms the alarm.</extracomment>
        <translation>&amp;Iniciar alarme</translation>
    </message>
    <message>
        <source>&amp;Stop Alarm</source>
        <extracomment>The File menu&apos;s item that disarms the armed alarm.</extracomment>
        <translation>&amp;Parar alarme</translation>
    </message>
    <message>
        <source>Current Time:</source>
        <translation>Hora atual:</translation>
    </message>
    <message>
        <source>Wake up Time:</source>
        <translation>Despertar:</translation>
    </message>
    <message>
        <source>The Wake up Song</source>
        <translation>Música do despertar</translation>
    </message>
    <message>
        <source>Load MP3...</source>
        <translation>Abrir MP3...</translation>
    </message>
    <message>
        <source>Set Player Path</source>
        <translation>Reprodutor...</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>button</comment>
        <extracomment>The button that ends Korvel.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>TEST</source>
        <extracomment>The small button that plays the song now.</extracomment>
        <translation>TESTE</translation>
    </message>
    <message>
        <source>Stop The Snooze Mode</source>
        <translation>Parar a soneca</translation>
    </message>
    <message>
        <source>Time left</source>
        <extracomment>The bar that fills while the alarm&apos;s time comes nearer.</extracomment>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Plays the song now</source>
        <translation>Toca a música agora</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Load MP3...</source>
        <translation>&amp;Abrir MP3...</translation>
    </message>
    <message>
        <source>&amp;Test Alarm</source>
        <translation>&amp;Testar alarme</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <translation>Parar a &amp;música</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>menu item</comment>
        <extracomment>The File menu&apos;s item that ends Korvel.</extracomment>
        <translation>&amp;Sair</translation>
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
        <translation>&amp;Soneca</translation>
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
        <translation>&amp;Uma vez</translation>
    </message>
    <message>
        <source>&amp;Every Day</source>
        <extracomment>Repeat: the alarm rings on all seven days.</extracomment>
        <translation>&amp;Todos os dias</translation>
    </message>
    <message>
        <source>&amp;Weekdays</source>
        <extracomment>Repeat: the alarm rings on the region&apos;s working days.</extracomment>
        <translation>&amp;Dias úteis</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Set &amp;Player Path...</source>
        <translation>Definir &amp;caminho do reprodutor...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>In 1 Hour</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to an hour from now.</extracomment>
        <translation>Em 1 hora</translation>
    </message>
    <message>
        <source>In 2 Hours</source>
        <extracomment>The wake-up box&apos;s menu: sets the wake-up time to two hours from now.</extracomment>
        <translation>Em 2 horas</translation>
    </message>
    <message>
        <source>         Korvel<byte value="xd"/><byte value="xd"/>Version %1<byte value="xd"/>An alarm clock that wakes you with a song of your own.<byte value="xd"/>Written by the Korvel developers.<byte value="xd"/><byte value="xd"/></source>
        <extracomment>The About box; %1 is Korvel&apos;s version. Keep the blanks before &quot;Korvel&quot; and the line ends.</extracomment>
        <translation>         Korvel<byte value="xd"/><byte value="xd"/>Versão %1<byte value="xd"/>Um despertador que acorda você com uma música sua.<byte value="xd"/>Escrito pelos desenvolvedores do Korvel.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Choose MP3 to play!</source>
        <translation>Escolha o MP3 a tocar!</translation>
    </message>
    <message>
        <source>Rang %1</source>
        <extracomment>The countdown panel after the ring; %1 is the wake-up time.</extracomment>
        <translation>Tocou %1</translation>
    </message>
    <message>
        <source>St&amp;op the Song</source>
        <comment>button</comment>
        <extracomment>Short: the countdown&apos;s narrow place.</extracomment>
        <translation>&amp;Parar a música</translation>
    </message>
    <message>
        <source>The alarm stays set for %1: Korvel starts again at login.</source>
        <extracomment>Said by the Quit button with an alarm set; %1 is its wake-up time.</extracomment>
        <translation>O alarme continua marcado para %1: o Korvel inicia de novo no login.</translation>
    </message>
    <message>
        <source>Do not say this again</source>
        <extracomment>The check box of that box.</extracomment>
        <translation>Não dizer de novo</translation>
    </message>
    <message>
        <source>&amp;Alarms...</source>
        <extracomment>The File menu&apos;s item that opens the list of all alarms.</extracomment>
        <translation>&amp;Lista de alarmes...</translation>
    </message>
    <message>
        <source>Snooze Mode (Repeat every %1 min.)</source>
        <extracomment>The snooze check box; %1 is the minutes between the rounds (5 unless the alarm has its own).</extracomment>
        <translation>Soneca (repetir a cada %1 min.)</translation>
    </message>
</context>
<context>
    <name>WakeTexts</name>
    <message>
        <source>This computer will wake from sleep for the alarm.</source>
        <translation>Este computador sairá da suspensão para o alarme.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: Korvel may not wake it (see About).</source>
        <translation>Este computador não sairá da suspensão para o alarme: o Korvel não tem permissão para despertá-lo (veja Sobre).</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its wake timer could not be set.</source>
        <translation>Este computador não sairá da suspensão para o alarme: não foi possível definir seu temporizador de despertar.</translation>
    </message>
    <message>
        <source>Start the alarm to learn whether this computer wakes from sleep for it.</source>
        <translation>Inicie o alarme para saber se este computador sai da suspensão para ele.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: it has no real-time clock that can wake it.</source>
        <translation>Este computador não sairá da suspensão para o alarme: ele não tem um relógio de tempo real capaz de despertá-lo.</translation>
    </message>
    <message>
        <source>This computer will not wake from sleep for the alarm: its real-time clock is not allowed to wake it.</source>
        <translation>Este computador não sairá da suspensão para o alarme: seu relógio de tempo real não tem permissão para despertá-lo.</translation>
    </message>
    <message>
        <source>This computer will wake from sleep for the alarm only where the desktop&apos;s power manager wakes it: Korvel&apos;s helper may not (see About).</source>
        <translation>Este computador só sairá da suspensão para o alarme se o gerenciador de energia do ambiente de trabalho o despertar: o auxiliar do Korvel não tem permissão (veja Sobre).</translation>
    </message>
    <message>
        <source>This computer has no real-time clock that can wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>Este computador não tem um relógio de tempo real capaz de tirá-lo da suspensão, então, se estiver suspenso, ele não despertará para o alarme.</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock is not allowed to wake it from sleep, so a sleeping computer will not wake up for the alarm.</source>
        <translation>O relógio de tempo real deste computador não tem permissão para tirá-lo da suspensão, então, se estiver suspenso, ele não despertará para o alarme.</translation>
    </message>
    <message>
        <source>This computer&apos;s real-time clock can wake it from sleep for the alarm.</source>
        <translation>O relógio de tempo real deste computador pode tirá-lo da suspensão para o alarme.</translation>
    </message>
    <message>
        <source>Korvel&apos;s helper korvel-wake has its capability to set the wake-up time.</source>
        <translation>O auxiliar korvel-wake do Korvel tem a capability para definir a hora de despertar.</translation>
    </message>
    <message>
        <source>Whether Korvel&apos;s helper korvel-wake may set the wake-up time cannot be read here.</source>
        <translation>Não é possível saber aqui se o auxiliar korvel-wake do Korvel pode definir a hora de despertar.</translation>
    </message>
    <message>
        <source>To let Korvel set the wake-up time, give its helper korvel-wake, beside the korvel program, its capability once:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</source>
        <extracomment>Keep &quot;korvel-wake&quot;, &quot;korvel&quot; and the command as they are; %1 is the helper&apos;s path.</extracomment>
        <translation>Para que o Korvel possa definir a hora de despertar, conceda uma única vez a capability ao seu auxiliar korvel-wake, ao lado do programa korvel:<byte value="xd"/>sudo setcap cap_wake_alarm+ep %1</translation>
    </message>
</context>
</TS>
