<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Dialogy</name>
    <message>
        <source>Uložené hry (*.txt)</source>
        <translation>Uložené hry (*.txt)</translation>
    </message>
    <message>
        <source>Všetky súbory (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>%1%2Press OK to ignore and risk data corruption.%3Press Cancel to kill the program.</source>
        <translation>%1%2Stiskněte OK pro ignorování chyby s rizikem poškození dat.%3Stiskněte Zrušit pro ukončení programu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Neznámá výjimka</translation>
    </message>
    <message>
        <source>Áno</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>MenaKariet</name>
    <message>
        <source>karta %1</source>
        <translation>karta %1</translation>
    </message>
    <message>
        <source>Zvieratá – siluety</source>
        <translation>Zvířata – siluety</translation>
    </message>
    <message>
        <source>Kone a lúka</source>
        <translation>Koně a louka</translation>
    </message>
    <message>
        <source>Pravek</source>
        <translation>Pravěk</translation>
    </message>
    <message>
        <source>Vlastné fotky</source>
        <translation>Vlastní fotky</translation>
    </message>
</context>
<context>
    <name>Nastavenia</name>
    <message>
        <source>Voľba platí, ale nedá sa uložiť: %1.</source>
        <translation>Volba platí, ale nedá se uložit: %1.</translation>
    </message>
</context>
<context>
    <name>PristupnaPlocha</name>
    <message>
        <source>Otočiť</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Otočí kartu ako kliknutie na ňu</source>
        <translation>Otočí kartu jako kliknutí na ni</translation>
    </message>
    <message>
        <source>Hracia plocha</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Karty v %1 riadkoch a %2 stĺpcoch. Šípky, Home a End presúvajú rámček, medzerník alebo Enter otočí kartu.</source>
        <translation>Karty v %1 řádcích a %2 sloupcích. Šipky, Home a End posouvají rámeček, mezerník nebo Enter otočí kartu.</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>sloupec %1</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>řádek %1</translation>
    </message>
    <message>
        <source>riadok %1, stĺpec %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
</context>
<context>
    <name>Pristupnost</name>
    <message>
        <source>Počítač otočil: %1, riadok %2, stĺpec %3</source>
        <translation>Počítač otočil: %1, řádek %2, sloupec %3</translation>
    </message>
    <message>
        <source>Nie je to pár.</source>
        <translation>Není to pár.</translation>
    </message>
    <message>
        <source> našiel pár, skóre </source>
        <translation> našel pár, skóre </translation>
    </message>
    <message>
        <source> Koniec hry, všetky páry sú nájdené.</source>
        <translation> Konec hry, všechny páry jsou nalezeny.</translation>
    </message>
    <message>
        <source>Na ťahu je </source>
        <translation>Na tahu je </translation>
    </message>
    <message>
        <source>Čas vypršal, ťah prepadá.</source>
        <translation>Čas vypršel, tah propadá.</translation>
    </message>
    <message>
        <source>Nahraná hra, skóre %1 : %2, na ťahu je %3</source>
        <translation>Nahraná hra, skóre %1 : %2, na tahu je %3</translation>
    </message>
    <message>
        <source>Nová hra, na ťahu je </source>
        <translation>Nová hra, na tahu je </translation>
    </message>
    <message>
        <source>Čas %1 z %2 sekúnd.</source>
        <translation>Čas %1 z %2 sekund.</translation>
    </message>
    <message numerus="yes">
        <source>Čas %n sekúnd, bez limitu.</source>
        <translation>
            <numerusform>Čas %n sekunda, bez limitu.</numerusform>
            <numerusform>Čas %n sekundy, bez limitu.</numerusform>
            <numerusform>Čas %n sekund, bez limitu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Všetky páry sú nájdené.</source>
        <translation>Všechny páry jsou nalezeny.</translation>
    </message>
    <message numerus="yes">
        <source>Zostáva %n párov.</source>
        <translation>
            <numerusform>Zbývá %n pár.</numerusform>
            <numerusform>Zbývají %n páry.</numerusform>
            <numerusform>Zbývá %n párů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skóre %1 : %2. Na ťahu je %3. </source>
        <translation>Skóre %1 : %2. Na tahu je %3. </translation>
    </message>
    <message>
        <source>Súbor výsledkov bol poškodený. Je odložený ako %1 a výsledky idú do nového.</source>
        <translation>Soubor výsledků byl poškozen. Je odložen jako %1 a výsledky jdou do nového.</translation>
    </message>
    <message>
        <source>Výsledok sa nezapísal: výsledky zapísala novšia verzia hry.</source>
        <translation>Výsledek se nezapsal: výsledky zapsala novější verze hry.</translation>
    </message>
    <message>
        <source>Výsledok sa zatiaľ nepodarilo zapísať: súbor výsledkov drží iný program.</source>
        <translation>Výsledek se zatím nepodařilo zapsat: soubor výsledků drží jiný program.</translation>
    </message>
    <message>
        <source>Výsledok sa zatiaľ nepodarilo zapísať: %1.</source>
        <translation>Výsledek se zatím nepodařilo zapsat: %1.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Počet hráčov</source>
        <translation>Počet hráčů</translation>
    </message>
    <message>
        <source>1 hráč vs. PC</source>
        <translation>1 hráč vs. PC</translation>
    </message>
    <message>
        <source>2 hráči</source>
        <translation>2 hráči</translation>
    </message>
    <message>
        <source>Výber kariet</source>
        <translation>Výběr karet</translation>
    </message>
    <message>
        <source>Obtiažnosť</source>
        <translation>Obtížnost</translation>
    </message>
    <message>
        <source>Ľahká</source>
        <translation>Lehká</translation>
    </message>
    <message>
        <source>Stredná</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Ťažká</source>
        <translation>Těžká</translation>
    </message>
    <message>
        <source>Veľkosť hracieho poľa</source>
        <translation>Velikost hrací plochy</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Uložiť hru</source>
        <translation>Uložit hru</translation>
    </message>
    <message>
        <source>Nahrať hru</source>
        <translation>Nahrát hru</translation>
    </message>
    <message>
        <source>Na ťahu je</source>
        <translation>Na tahu je</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Skóre Hráča 1</source>
        <translation>Skóre hráče 1</translation>
    </message>
    <message>
        <source>Skóre Hráča 2</source>
        <translation>Skóre hráče 2</translation>
    </message>
    <message>
        <source>Remíza so skóre </source>
        <translation>Remíza se skóre </translation>
    </message>
    <message>
        <source>Vyhral Hráč 1 so skóre </source>
        <translation>Vyhrál hráč 1 se skóre </translation>
    </message>
    <message>
        <source>Vyhral Hráč 2 so skóre </source>
        <translation>Vyhrál hráč 2 se skóre </translation>
    </message>
    <message>
        <source>Jazyk hry je teraz slovenčina.</source>
        <translation>Jazyk hry je nyní čeština.</translation>
    </message>
    <message>
        <source>Obtiažnosť: </source>
        <translation>Obtížnost: </translation>
    </message>
    <message>
        <source>5 stĺpcov a 4 riadky, 10 párov</source>
        <translation>5 sloupců a 4 řádky, 10 párů</translation>
    </message>
    <message>
        <source>7 stĺpcov a 4 riadky, 14 párov</source>
        <translation>7 sloupců a 4 řádky, 14 párů</translation>
    </message>
    <message>
        <source>9 stĺpcov a 4 riadky, 18 párov</source>
        <translation>9 sloupců a 4 řádky, 18 párů</translation>
    </message>
    <message>
        <source>Ľahká, Stredná alebo Ťažká; platí od novej hry</source>
        <translation>Lehká, Střední nebo Těžká; platí od nové hry</translation>
    </message>
    <message>
        <source>; skratka </source>
        <translation>; zkratka </translation>
    </message>
    <message>
        <source>Začne novú hru so zvolenými možnosťami</source>
        <translation>Začne novou hru se zvolenými možnostmi</translation>
    </message>
    <message>
        <source>Uloží rozohranú hru do súboru</source>
        <translation>Uloží rozehranou hru do souboru</translation>
    </message>
    <message>
        <source>Nahrá uloženú hru zo súboru</source>
        <translation>Nahraje uloženou hru ze souboru</translation>
    </message>
    <message>
        <source>Zvuky vypnuté</source>
        <translation>Zvuky vypnuty</translation>
    </message>
    <message>
        <source>Zvuky zapnuté</source>
        <translation>Zvuky zapnuty</translation>
    </message>
    <message>
        <source>Uloženie prebehlo úspešne</source>
        <translation>Uložení proběhlo úspěšně</translation>
    </message>
    <message>
        <source>Veľkosť %1 %</source>
        <translation>Velikost %1 %</translation>
    </message>
    <message>
        <source>Veľkosť okna</source>
        <translation>Velikost okna</translation>
    </message>
    <message>
        <source>Zväčšiť</source>
        <translation>Zvětšit</translation>
    </message>
    <message>
        <source>Zmenšiť</source>
        <translation>Zmenšit</translation>
    </message>
    <message>
        <source>Pôvodná veľkosť</source>
        <translation>Původní velikost</translation>
    </message>
</context>
<context>
    <name>TPlocha</name>
    <message>
        <source>Súbor nie je uložená hra: </source>
        <translation>Soubor není uložená hra: </translation>
    </message>
    <message>
        <source>na riadku 6 je šírka %1, povolené je 1 až %2.</source>
        <translation>na řádku 6 je šířka %1, povoleno je 1 až %2.</translation>
    </message>
    <message>
        <source>na riadku 8 je pauza %1 ms, povolené je 0 až %2 ms.</source>
        <translation>na řádku 8 je pauza %1 ms, povoleno je 0 až %2 ms.</translation>
    </message>
    <message>
        <source>na riadku %1 je karta %2, povolené sú 0 až %3.</source>
        <translation>na řádku %1 je karta %2, povoleny jsou 0 až %3.</translation>
    </message>
    <message>
        <source>na riadku %1 je karta %2 už tretíkrát, každá karta má byť práve na dvoch miestach.</source>
        <translation>na řádku %1 je karta %2 už potřetí, každá karta má být právě na dvou místech.</translation>
    </message>
    <message>
        <source>na riadkoch %1 a %2 je jedna karta dvojice %3 nájdená a druhá nie.</source>
        <translation>na řádcích %1 a %2 je jedna karta dvojice %3 nalezena a druhá ne.</translation>
    </message>
    <message>
        <source>na riadku 4 je počet hráčov %1, povolené je 1 alebo 2.</source>
        <translation>na řádku 4 je počet hráčů %1, povoleno je 1 nebo 2.</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Soubor „%1“ nelze otevřít</translation>
    </message>
    <message>
        <source>na riadku %1 má byť %2 znakov 0 a 1, jeden pre každú kartu.</source>
        <translation>na řádku %1 má být %2 znaků 0 a 1, jeden pro každou kartu.</translation>
    </message>
    <message>
        <source>na riadku %1 môžu byť len znaky 0 a 1.</source>
        <translation>na řádku %1 smějí být jen znaky 0 a 1.</translation>
    </message>
    <message>
        <source>na riadku %1 má karta %2 slovo %3-krát, má ho mať práve jedna z dvojice.</source>
        <translation>na řádku %1 má karta %2 slovo %3krát, mít ho má právě jedna z dvojice.</translation>
    </message>
    <message>
        <source>hra so slovami sa tu nedá ukázať.</source>
        <translation>hru se slovy zde nelze zobrazit.</translation>
    </message>
</context>
<context>
    <name>TPomoc</name>
    <message>
        <source>Pexeso – pomoc</source>
        <translation>Pexeso – nápověda</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Pravidlá, obtiažnosť, klávesy a ukladanie hry</source>
        <translation>Pravidla, obtížnost, klávesy a ukládání hry</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TVlastneFotky</name>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Na vlastné karty nestačí pamäť (Out of memory). Karty sa nezmenili.</source>
        <translation>Na vlastní karty nestačí paměť (Out of memory). Karty se nezměnily.</translation>
    </message>
    <message>
        <source>Načítavajú sa fotky: %1 z %2 hotových.</source>
        <translation>Načítají se fotky: %1 z %2 hotových.</translation>
    </message>
    <message>
        <source>Zapisujú sa vlastné karty…</source>
        <translation>Zapisují se vlastní karty…</translation>
    </message>
    <message numerus="yes">
        <source>%n obrázkov</source>
        <translation>
            <numerusform>%n obrázek</numerusform>
            <numerusform>%n obrázky</numerusform>
            <numerusform>%n obrázků</numerusform>
        </translation>
    </message>
    <message>
        <source>Pôvodné obrázky, ktoré doplnia vlastné karty, sa nedajú prečítať (%1). Karty sa nezmenili.</source>
        <translation>Původní obrázky, které doplní vlastní karty, nelze přečíst (%1). Karty se nezměnily.</translation>
    </message>
    <message>
        <source>Obrázky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)</source>
        <translation>Obrázky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Všetky súbory (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Vlastné fotky: vybraté %1, pridajte ďalšie</source>
        <translation>Vlastní fotky: vybráno %1, přidejte další</translation>
    </message>
    <message>
        <source>Vlastné karty potrebujú aspoň %1. Vybrali ste %2, vyberte ešte %3.</source>
        <translation>Vlastní karty potřebují aspoň %1. Vybrali jste %2, vyberte ještě %3.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na každej ploche: 5 × 4, 7 × 4 aj 9 × 4.</source>
        <translation>Jen vaše fotky budou na každé ploše: 5 × 4, 7 × 4 i 9 × 4.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na plochách 5 × 4 a 7 × 4; na ploche 9 × 4 doplnia karty pôvodné obrázky.</source>
        <translation>Jen vaše fotky budou na plochách 5 × 4 a 7 × 4; na ploše 9 × 4 doplní karty původní obrázky.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na ploche 5 × 4; na plochách 7 × 4 a 9 × 4 doplnia karty pôvodné obrázky.</source>
        <translation>Jen vaše fotky budou na ploše 5 × 4; na plochách 7 × 4 a 9 × 4 doplní karty původní obrázky.</translation>
    </message>
    <message>
        <source>Vlastné karty z %1 sú hotové. %2 Použijú sa od najbližšej novej hry.</source>
        <translation>Vlastní karty z %1 jsou hotové. %2 Použijí se od příští nové hry.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>a %1 ďalších</source>
        <translation>a %1 dalších</translation>
    </message>
    <message>
        <source> Karty majú miesto najviac pre %1 fotiek, a tak sa vynechali tie, ktoré sú podľa mena posledné: %2.</source>
        <translation> Karty mají místo nejvýše pro %1 fotek, a tak se vynechaly ty, které jsou podle jména poslední: %2.</translation>
    </message>
    <message>
        <source>Vlastné karty z fotiek sa zmažú a na ich miesto sa vrátia pôvodné obrázky. Zmazať ich?</source>
        <translation>Vlastní karty z fotek se smažou a na jejich místo se vrátí původní obrázky. Smazat je?</translation>
    </message>
    <message>
        <source>Vlastné fotky…</source>
        <translation>Vlastní fotky…</translation>
    </message>
    <message>
        <source>Pôvodné obrázky</source>
        <translation>Původní obrázky</translation>
    </message>
    <message>
        <source>Vlastné fotky</source>
        <translation>Vlastní fotky</translation>
    </message>
    <message>
        <source>Pravé tlačidlo myši (alebo Shift+F10) otvorí ponuku: „Vlastné fotky…“, „Pôvodné obrázky“ a „Obrázok a slovo“.</source>
        <translation>Pravé tlačítko myši (nebo Shift+F10) otevře nabídku: „Vlastní fotky…“, „Původní obrázky“ a „Obrázek a slovo“.</translation>
    </message>
</context>
<context>
    <name>TVolbaJazyka</name>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>TVolbyHraca</name>
    <message>
        <source>Čas na ťah podľa obtiažnosti</source>
        <translation>Čas na tah podle obtížnosti</translation>
    </message>
    <message>
        <source>Dvojnásobný čas na ťah</source>
        <translation>Dvojnásobný čas na tah</translation>
    </message>
    <message>
        <source>Bez časového limitu</source>
        <translation>Bez časového limitu</translation>
    </message>
    <message>
        <source>Hra proti počítaču, ktorý si pamätá videné karty</source>
        <translation>Hra proti počítači, který si pamatuje viděné karty</translation>
    </message>
    <message>
        <source>Hra proti počítaču, ktorý si karty nepamätá</source>
        <translation>Hra proti počítači, který si karty nepamatuje</translation>
    </message>
    <message>
        <source>Čas na ťah: dvojnásobný</source>
        <translation>Čas na tah: dvojnásobný</translation>
    </message>
    <message>
        <source>Čas na ťah: bez časového limitu</source>
        <translation>Čas na tah: bez časového limitu</translation>
    </message>
    <message>
        <source>Čas na ťah: podľa obtiažnosti</source>
        <translation>Čas na tah: podle obtížnosti</translation>
    </message>
    <message>
        <source>Počítač si pamätá karty</source>
        <translation>Počítač si pamatuje karty</translation>
    </message>
    <message>
        <source>Pozretie kariet: podľa obtiažnosti</source>
        <translation>Prohlédnutí karet: podle obtížnosti</translation>
    </message>
    <message>
        <source>Pozretie kariet: dvojnásobne</source>
        <translation>Prohlédnutí karet: dvojnásobně</translation>
    </message>
    <message>
        <source>Pozretie kariet: kým hráč neklikne</source>
        <translation>Prohlédnutí karet: dokud hráč neklikne</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené dvojnásobne dlho</source>
        <translation>Karty bez páru zůstanou otočené dvakrát déle</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené, kým hráč neklikne alebo nestlačí kláves</source>
        <translation>Karty bez páru zůstanou otočené, dokud hráč neklikne nebo nestiskne klávesu</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené podľa obtiažnosti</source>
        <translation>Karty bez páru zůstanou otočené podle obtížnosti</translation>
    </message>
    <message>
        <source>Obrázok a slovo je zapnuté: jedna karta z páru ukáže obrázok, druhá jeho meno</source>
        <translation>Obrázek a slovo je zapnuto: jedna karta z páru ukáže obrázek, druhá jeho název</translation>
    </message>
    <message>
        <source>Obrázok a slovo</source>
        <translation>Obrázek a slovo</translation>
    </message>
</context>
<context>
    <name>TVysledkyOkno</name>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>Počítač s pamäťou</source>
        <translation>Počítač s pamětí</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Remíza</source>
        <translation>Remíza</translation>
    </message>
    <message>
        <source>Výhra</source>
        <translation>Výhra</translation>
    </message>
    <message>
        <source>Vyhral Hráč 1</source>
        <translation>Vyhrál hráč 1</translation>
    </message>
    <message>
        <source>Vyhral Hráč 2</source>
        <translation>Vyhrál hráč 2</translation>
    </message>
    <message>
        <source>najlepší čas</source>
        <translation>nejlepší čas</translation>
    </message>
    <message>
        <source>najmenej ťahov</source>
        <translation>nejméně tahů</translation>
    </message>
    <message>
        <source>d. M. yyyy H:mm</source>
        <translation>d. M. yyyy H:mm</translation>
    </message>
    <message>
        <source>Dvaja hráči</source>
        <translation>Dva hráči</translation>
    </message>
    <message>
        <source>Proti počítaču s pamäťou</source>
        <translation>Proti počítači s pamětí</translation>
    </message>
    <message>
        <source>Proti počítaču</source>
        <translation>Proti počítači</translation>
    </message>
    <message>
        <source>– (nahratá)</source>
        <translation>– (nahraná)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Pexeso – výsledky</source>
        <translation>Pexeso – výsledky</translation>
    </message>
    <message>
        <source>Načítavam…</source>
        <translation>Načítám…</translation>
    </message>
    <message>
        <source>Výsledky zapísala novšia verzia hry. Táto ich len ukazuje a nové k nim nepridá.</source>
        <translation>Výsledky zapsala novější verze hry. Tato je jen ukazuje a nové k nim nepřidá.</translation>
    </message>
    <message>
        <source>Súper</source>
        <translation>Soupeř</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Veľkosť</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Hry</source>
        <translation>Hry</translation>
    </message>
    <message>
        <source>Výhry</source>
        <translation>Výhry</translation>
    </message>
    <message>
        <source>Remízy</source>
        <translation>Remízy</translation>
    </message>
    <message>
        <source>Prehry</source>
        <translation>Prohry</translation>
    </message>
    <message>
        <source>Najlepší čas</source>
        <translation>Nejlepší čas</translation>
    </message>
    <message>
        <source>Najmenej ťahov</source>
        <translation>Nejméně tahů</translation>
    </message>
    <message>
        <source>Výhry Hráča 1</source>
        <translation>Výhry hráče 1</translation>
    </message>
    <message>
        <source>Výhry Hráča 2</source>
        <translation>Výhry hráče 2</translation>
    </message>
    <message>
        <source>Posledné hry</source>
        <translation>Poslední hry</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Hra</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Karty</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Ťahy</source>
        <translation>Tahy</translation>
    </message>
    <message>
        <source>Rekord</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Vymazať výsledky</source>
        <translation>Vymazat výsledky</translation>
    </message>
    <message>
        <source>Výsledky sa nepodarilo vymazať.</source>
        <translation>Výsledky se nepodařilo vymazat.</translation>
    </message>
    <message>
        <source> (nový rekord)</source>
        <translation> (nový rekord)</translation>
    </message>
    <message>
        <source>Vymazať všetky výsledky? Vymazané sa nedajú vrátiť.</source>
        <translation>Vymazat všechny výsledky? Vymazané nelze vrátit.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Nechať</source>
        <translation>Nechat</translation>
    </message>
    <message>
        <source>Obrázok a slovo</source>
        <translation>Obrázek a slovo</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Páry</source>
        <translation>Páry</translation>
    </message>
</context>
<context>
    <name>Texty</name>
    <message>
        <source>Ľahká</source>
        <translation>Lehká</translation>
    </message>
    <message>
        <source>Stredná</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Ťažká</source>
        <translation>Těžká</translation>
    </message>
</context>
<context>
    <name>Udalosti</name>
    <message>
        <source>Hráč 1</source>
        <translation>Hráč 1</translation>
    </message>
    <message>
        <source>Hráč 2</source>
        <translation>Hráč 2</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>nájdená</source>
        <translation>nalezená</translation>
    </message>
    <message>
        <source>rubom hore</source>
        <translation>rubem nahoru</translation>
    </message>
    <message>
        <source>nápis %1</source>
        <translation>nápis %1</translation>
    </message>
</context>
<context>
    <name>VlastnaSada</name>
    <message>
        <source>Obrázok „%1“ sa nedá prečítať: nie je to obrázok, ktorý hra pozná, alebo je poškodený. Karty sa nezmenili.</source>
        <translation>Obrázek „%1“ nelze přečíst: není to obrázek, který hra zná, nebo je poškozený. Karty se nezměnily.</translation>
    </message>
    <message>
        <source>Obrázok „%1“ je príliš veľký: hra vezme fotky do 64 MB a do 150 megapixelov (fotky vo formáte JPEG s postupným načítaním do 32, ostatné formáty okrem JPEG do 30 megapixelov, so 16 bitmi na farbu do 25). Karty sa nezmenili.</source>
        <translation>Obrázek „%1“ je příliš velký: hra vezme fotky do 64 MB a do 150 megapixelů (progresivní JPEG do 32, jiné formáty než JPEG do 30 megapixelů, s 16 bity na barvu do 25). Karty se nezměnily.</translation>
    </message>
    <message>
        <source>Obrázok „%1“ je príliš veľký alebo poškodený: jeho čítanie by vzalo viac pamäti alebo času, než hra dá jednej fotke. Karty sa nezmenili.</source>
        <translation>Obrázek „%1“ je příliš velký nebo poškozený: jeho čtení by vzalo víc paměti nebo času, než hra dá jedné fotce. Karty se nezměnily.</translation>
    </message>
    <message>
        <source>Fotky sa nedajú čítať: chýba program „%1“ (%2). Karty sa nezmenili.</source>
        <translation>Fotky nelze číst: chybí program „%1“ (%2). Karty se nezměnily.</translation>
    </message>
    <message>
        <source>Vlastné karty sa nedajú zapísať do priečinka „%1“ (%2). Karty sa nezmenili.</source>
        <translation>Vlastní karty nelze zapsat do složky „%1“ (%2). Karty se nezměnily.</translation>
    </message>
    <message>
        <source>Systém nepozná priečinok pre údaje hráča. Karty sa nezmenili.</source>
        <translation>Systém nezná složku pro data hráče. Karty se nezměnily.</translation>
    </message>
    <message>
        <source>Zrušené. Karty sa nezmenili.</source>
        <translation>Zrušeno. Karty se nezměnily.</translation>
    </message>
    <message>
        <source>Vlastné karty práve zapisuje iná spustená hra. Skúste to o chvíľu znova. Karty sa nezmenili.</source>
        <translation>Vlastní karty právě zapisuje jiná spuštěná hra. Zkuste to za chvíli znovu. Karty se nezměnily.</translation>
    </message>
</context>
<context>
    <name>Vysledky</name>
    <message>
        <source>najlepší čas %1 s</source>
        <translation>nejlepší čas %1 s</translation>
    </message>
    <message>
        <source>najmenej ťahov %1</source>
        <translation>nejméně tahů %1</translation>
    </message>
    <message>
        <source>Nový rekord, %1, %2: %3.</source>
        <translation>Nový rekord, %1, %2: %3.</translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
</context>
<context>
    <name>rtl</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Soubor „%1“ nelze otevřít</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Cesta nenalezena</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Soubor nenalezen</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Chyba zápisu na disk</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Chyba čtení z disku</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1“ není platné celé číslo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid boolean.</source>
        <translation>„%1“ není platná logická hodnota.</translation>
    </message>
</context>
</TS>
