<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Dialogy</name>
    <message>
        <source>Uložené hry (*.txt)</source>
        <translation>Mentett játékok (*.txt)</translation>
    </message>
    <message>
        <source>Všetky súbory (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>%1%2Press OK to ignore and risk data corruption.%3Press Cancel to kill the program.</source>
        <translation>%1%2Az OK gombbal a hiba figyelmen kívül marad, de az adatok megsérülhetnek.%3A Mégse gombbal a program leáll.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Elfogyott a memória</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Ismeretlen kivétel</translation>
    </message>
    <message>
        <source>Áno</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>MenaKariet</name>
    <message>
        <source>karta %1</source>
        <translation>%1. kártya</translation>
    </message>
    <message>
        <source>Zvieratá – siluety</source>
        <translation>Állatok – sziluettek</translation>
    </message>
    <message>
        <source>Kone a lúka</source>
        <translation>Lovak és rét</translation>
    </message>
    <message>
        <source>Pravek</source>
        <translation>Őskor</translation>
    </message>
    <message>
        <source>Vlastné fotky</source>
        <translation>Saját fotók</translation>
    </message>
</context>
<context>
    <name>Nastavenia</name>
    <message>
        <source>Voľba platí, ale nedá sa uložiť: %1.</source>
        <translation>A beállítás érvényes, de nem menthető: %1.</translation>
    </message>
</context>
<context>
    <name>PristupnaPlocha</name>
    <message>
        <source>Otočiť</source>
        <translation>Felfordítás</translation>
    </message>
    <message>
        <source>Otočí kartu ako kliknutie na ňu</source>
        <translation>Felfordítja a kártyát, mint egy kattintás</translation>
    </message>
    <message>
        <source>Hracia plocha</source>
        <translation>Játéktér</translation>
    </message>
    <message>
        <source>Karty v %1 riadkoch a %2 stĺpcoch. Šípky, Home a End presúvajú rámček, medzerník alebo Enter otočí kartu.</source>
        <translation>Kártyák %1 sorban és %2 oszlopban. A nyilak, a Home és az End mozgatják a keretet, a szóköz vagy az Enter felfordítja a kártyát.</translation>
    </message>
    <message>
        <source>stĺpec %1</source>
        <translation>%1. oszlop</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>%1. sor</translation>
    </message>
    <message>
        <source>riadok %1, stĺpec %2</source>
        <translation>%1. sor, %2. oszlop</translation>
    </message>
</context>
<context>
    <name>Pristupnost</name>
    <message>
        <source>Počítač otočil: %1, riadok %2, stĺpec %3</source>
        <translation>A gép felfordította: %1, %2. sor, %3. oszlop</translation>
    </message>
    <message>
        <source>Nie je to pár.</source>
        <translation>Nem pár.</translation>
    </message>
    <message>
        <source> našiel pár, skóre </source>
        <translation> párt talált, pontszám: </translation>
    </message>
    <message>
        <source> Koniec hry, všetky páry sú nájdené.</source>
        <translation> Vége a játéknak, minden pár megvan.</translation>
    </message>
    <message>
        <source>Na ťahu je </source>
        <translation>Soron következik: </translation>
    </message>
    <message>
        <source>Čas vypršal, ťah prepadá.</source>
        <translation>Lejárt az idő, a lépés elvész.</translation>
    </message>
    <message>
        <source>Nahraná hra, skóre %1 : %2, na ťahu je %3</source>
        <translation>Betöltött játék, állás %1 : %2, soron következik: %3</translation>
    </message>
    <message>
        <source>Nová hra, na ťahu je </source>
        <translation>Új játék, soron következik: </translation>
    </message>
    <message>
        <source>Čas %1 z %2 sekúnd.</source>
        <translation>Idő: %1 / %2 másodperc.</translation>
    </message>
    <message numerus="yes">
        <source>Čas %n sekúnd, bez limitu.</source>
        <translation>
            <numerusform>Idő: %n másodperc, korlát nélkül.</numerusform>
        </translation>
    </message>
    <message>
        <source>Všetky páry sú nájdené.</source>
        <translation>Minden pár megvan.</translation>
    </message>
    <message numerus="yes">
        <source>Zostáva %n párov.</source>
        <translation>
            <numerusform>Még %n pár van hátra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skóre %1 : %2. Na ťahu je %3. </source>
        <translation>Állás %1 : %2. Soron következik: %3. </translation>
    </message>
    <message>
        <source>Súbor výsledkov bol poškodený. Je odložený ako %1 a výsledky idú do nového.</source>
        <translation>Az eredmények fájlja megsérült. %1 néven félre van téve, az eredmények újba kerülnek.</translation>
    </message>
    <message>
        <source>Výsledok sa nezapísal: výsledky zapísala novšia verzia hry.</source>
        <translation>Az eredmény nem került mentésre: az eredményeket a játék újabb változata írta.</translation>
    </message>
    <message>
        <source>Výsledok sa zatiaľ nepodarilo zapísať: súbor výsledkov drží iný program.</source>
        <translation>Az eredményt még nem sikerült menteni: az eredmények fájlját egy másik program fogja.</translation>
    </message>
    <message>
        <source>Výsledok sa zatiaľ nepodarilo zapísať: %1.</source>
        <translation>Az eredményt még nem sikerült menteni: %1.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Počet hráčov</source>
        <translation>Játékosok</translation>
    </message>
    <message>
        <source>1 hráč vs. PC</source>
        <translation>Gép ellen</translation>
    </message>
    <message>
        <source>2 hráči</source>
        <translation>2 játékos</translation>
    </message>
    <message>
        <source>Výber kariet</source>
        <translation>Kártyák</translation>
    </message>
    <message>
        <source>Obtiažnosť</source>
        <translation>Nehézség</translation>
    </message>
    <message>
        <source>Ľahká</source>
        <translation>Könnyű</translation>
    </message>
    <message>
        <source>Stredná</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Ťažká</source>
        <translation>Nehéz</translation>
    </message>
    <message>
        <source>Veľkosť hracieho poľa</source>
        <translation>A játéktér mérete</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>Új játék</translation>
    </message>
    <message>
        <source>Uložiť hru</source>
        <translation>Játék mentése</translation>
    </message>
    <message>
        <source>Nahrať hru</source>
        <translation>Játék betöltése</translation>
    </message>
    <message>
        <source>Na ťahu je</source>
        <translation>Soron következik</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Skóre Hráča 1</source>
        <translation>1. játékos</translation>
    </message>
    <message>
        <source>Skóre Hráča 2</source>
        <translation>2. játékos</translation>
    </message>
    <message>
        <source>Remíza so skóre </source>
        <translation>Döntetlen, pontszám: </translation>
    </message>
    <message>
        <source>Vyhral Hráč 1 so skóre </source>
        <translation>Az 1. játékos nyert, pontszám: </translation>
    </message>
    <message>
        <source>Vyhral Hráč 2 so skóre </source>
        <translation>A 2. játékos nyert, pontszám: </translation>
    </message>
    <message>
        <source>Jazyk hry je teraz slovenčina.</source>
        <translation>A játék nyelve most magyar.</translation>
    </message>
    <message>
        <source>Obtiažnosť: </source>
        <translation>Nehézség: </translation>
    </message>
    <message>
        <source>5 stĺpcov a 4 riadky, 10 párov</source>
        <translation>5 oszlop és 4 sor, 10 pár</translation>
    </message>
    <message>
        <source>7 stĺpcov a 4 riadky, 14 párov</source>
        <translation>7 oszlop és 4 sor, 14 pár</translation>
    </message>
    <message>
        <source>9 stĺpcov a 4 riadky, 18 párov</source>
        <translation>9 oszlop és 4 sor, 18 pár</translation>
    </message>
    <message>
        <source>Ľahká, Stredná alebo Ťažká; platí od novej hry</source>
        <translation>Könnyű, Közepes vagy Nehéz; az új játéktól érvényes</translation>
    </message>
    <message>
        <source>; skratka </source>
        <translation>; billentyű: </translation>
    </message>
    <message>
        <source>Začne novú hru so zvolenými možnosťami</source>
        <translation>Új játékot kezd a választott beállításokkal</translation>
    </message>
    <message>
        <source>Uloží rozohranú hru do súboru</source>
        <translation>Fájlba menti a folyamatban lévő játékot</translation>
    </message>
    <message>
        <source>Nahrá uloženú hru zo súboru</source>
        <translation>Betölt egy mentett játékot fájlból</translation>
    </message>
    <message>
        <source>Zvuky vypnuté</source>
        <translation>Hangok kikapcsolva</translation>
    </message>
    <message>
        <source>Zvuky zapnuté</source>
        <translation>Hangok bekapcsolva</translation>
    </message>
    <message>
        <source>Uloženie prebehlo úspešne</source>
        <translation>A mentés sikerült</translation>
    </message>
    <message>
        <source>Veľkosť %1 %</source>
        <translation>Méret: %1 %</translation>
    </message>
    <message>
        <source>Veľkosť okna</source>
        <translation>Ablakméret</translation>
    </message>
    <message>
        <source>Zväčšiť</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Zmenšiť</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Pôvodná veľkosť</source>
        <translation>Eredeti méret</translation>
    </message>
</context>
<context>
    <name>TPlocha</name>
    <message>
        <source>Súbor nie je uložená hra: </source>
        <translation>A fájl nem mentett játék: </translation>
    </message>
    <message>
        <source>na riadku 6 je šírka %1, povolené je 1 až %2.</source>
        <translation>a 6. sorban a szélesség %1, megengedett 1–%2.</translation>
    </message>
    <message>
        <source>na riadku 8 je pauza %1 ms, povolené je 0 až %2 ms.</source>
        <translation>a 8. sorban a szünet %1 ms, megengedett 0–%2 ms.</translation>
    </message>
    <message>
        <source>na riadku %1 je karta %2, povolené sú 0 až %3.</source>
        <translation>a(z) %1. sorban a kártya %2, megengedett 0–%3.</translation>
    </message>
    <message>
        <source>na riadku %1 je karta %2 už tretíkrát, každá karta má byť práve na dvoch miestach.</source>
        <translation>a(z) %1. sorban a(z) %2. kártya már harmadszor szerepel, minden kártyának pontosan két helyen kell lennie.</translation>
    </message>
    <message>
        <source>na riadkoch %1 a %2 je jedna karta dvojice %3 nájdená a druhá nie.</source>
        <translation>a(z) %1. és %2. sorban a(z) %3. pár egyik kártyája megtalált, a másik nem.</translation>
    </message>
    <message>
        <source>na riadku 4 je počet hráčov %1, povolené je 1 alebo 2.</source>
        <translation>a 4. sorban a játékosok száma %1, megengedett 1 vagy 2.</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>A(z) „%1” fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>na riadku %1 má byť %2 znakov 0 a 1, jeden pre každú kartu.</source>
        <translation>a(z) %1. sorban %2 darab 0 vagy 1 jelnek kell állnia, kártyánként egynek.</translation>
    </message>
    <message>
        <source>na riadku %1 môžu byť len znaky 0 a 1.</source>
        <translation>a(z) %1. sorban csak 0 és 1 jel állhat.</translation>
    </message>
    <message>
        <source>na riadku %1 má karta %2 slovo %3-krát, má ho mať práve jedna z dvojice.</source>
        <translation>a(z) %1. sorban a(z) %2 kártya %3 alkalommal szó, a párból pontosan az egyik lehet az.</translation>
    </message>
    <message>
        <source>hra so slovami sa tu nedá ukázať.</source>
        <translation>szavas játék itt nem jeleníthető meg.</translation>
    </message>
</context>
<context>
    <name>TPomoc</name>
    <message>
        <source>Pexeso – pomoc</source>
        <translation>Pexeso – súgó</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Pravidlá, obtiažnosť, klávesy a ukladanie hry</source>
        <translation>Szabályok, nehézség, billentyűk és mentés</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>TVlastneFotky</name>
    <message>
        <source>Zrušiť</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Na vlastné karty nestačí pamäť (Out of memory). Karty sa nezmenili.</source>
        <translation>A saját kártyákhoz nincs elég memória (Out of memory). A kártyák nem változtak.</translation>
    </message>
    <message>
        <source>Načítavajú sa fotky: %1 z %2 hotových.</source>
        <translation>Fotók beolvasása: %1 / %2 kész.</translation>
    </message>
    <message>
        <source>Zapisujú sa vlastné karty…</source>
        <translation>A saját kártyák írása…</translation>
    </message>
    <message numerus="yes">
        <source>%n obrázkov</source>
        <translation>
            <numerusform>%n kép</numerusform>
        </translation>
    </message>
    <message>
        <source>Pôvodné obrázky, ktoré doplnia vlastné karty, sa nedajú prečítať (%1). Karty sa nezmenili.</source>
        <translation>A saját kártyákat kiegészítő eredeti képek nem olvashatók (%1). A kártyák nem változtak.</translation>
    </message>
    <message>
        <source>Obrázky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)</source>
        <translation>Képek (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Všetky súbory (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Vlastné fotky: vybraté %1, pridajte ďalšie</source>
        <translation>Saját fotók: %1 kiválasztva, válasszon még</translation>
    </message>
    <message>
        <source>Vlastné karty potrebujú aspoň %1. Vybrali ste %2, vyberte ešte %3.</source>
        <translation>A saját kártyákhoz legalább %1 kell. %2 van kiválasztva, válasszon még %3.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na každej ploche: 5 × 4, 7 × 4 aj 9 × 4.</source>
        <translation>Minden játéktéren csak az Ön fotói lesznek: 5 × 4, 7 × 4 és 9 × 4.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na plochách 5 × 4 a 7 × 4; na ploche 9 × 4 doplnia karty pôvodné obrázky.</source>
        <translation>Csak az Ön fotói lesznek az 5 × 4-es és 7 × 4-es játéktéren; a 9 × 4-esen eredeti képek egészítik ki a kártyákat.</translation>
    </message>
    <message>
        <source>Iba vaše fotky budú na ploche 5 × 4; na plochách 7 × 4 a 9 × 4 doplnia karty pôvodné obrázky.</source>
        <translation>Csak az Ön fotói lesznek az 5 × 4-es játéktéren; a 7 × 4-es és 9 × 4-es játéktéren eredeti képek egészítik ki a kártyákat.</translation>
    </message>
    <message>
        <source>Vlastné karty z %1 sú hotové. %2 Použijú sa od najbližšej novej hry.</source>
        <translation>A saját kártyák elkészültek ennyiből: %1. %2 A következő új játéktól lesznek használatban.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>a %1 ďalších</source>
        <translation>és további %1</translation>
    </message>
    <message>
        <source> Karty majú miesto najviac pre %1 fotiek, a tak sa vynechali tie, ktoré sú podľa mena posledné: %2.</source>
        <translation> A kártyákon legfeljebb %1 fotó fér el, ezért a név szerint utolsók kimaradtak: %2.</translation>
    </message>
    <message>
        <source>Vlastné karty z fotiek sa zmažú a na ich miesto sa vrátia pôvodné obrázky. Zmazať ich?</source>
        <translation>A fotókból készült saját kártyák törlődnek, helyükre visszakerülnek az eredeti képek. Törli őket?</translation>
    </message>
    <message>
        <source>Vlastné fotky…</source>
        <translation>Saját fotók…</translation>
    </message>
    <message>
        <source>Pôvodné obrázky</source>
        <translation>Eredeti képek</translation>
    </message>
    <message>
        <source>Vlastné fotky</source>
        <translation>Saját fotók</translation>
    </message>
    <message>
        <source>Pravé tlačidlo myši (alebo Shift+F10) otvorí ponuku: „Vlastné fotky…“, „Pôvodné obrázky“ a „Obrázok a slovo“.</source>
        <translation>A jobb egérgomb (vagy a Shift+F10) menüt nyit: „Saját fotók…”, „Eredeti képek” és „Kép és szó”.</translation>
    </message>
</context>
<context>
    <name>TVolbaJazyka</name>
    <message>
        <source>Jazyk</source>
        <translation>Nyelv</translation>
    </message>
</context>
<context>
    <name>TVolbyHraca</name>
    <message>
        <source>Čas na ťah podľa obtiažnosti</source>
        <translation>Lépésidő a nehézség szerint</translation>
    </message>
    <message>
        <source>Dvojnásobný čas na ťah</source>
        <translation>Kétszeres lépésidő</translation>
    </message>
    <message>
        <source>Bez časového limitu</source>
        <translation>Időkorlát nélkül</translation>
    </message>
    <message>
        <source>Hra proti počítaču, ktorý si pamätá videné karty</source>
        <translation>Játék a gép ellen, amely emlékszik a látott kártyákra</translation>
    </message>
    <message>
        <source>Hra proti počítaču, ktorý si karty nepamätá</source>
        <translation>Játék a gép ellen, amely nem emlékszik a kártyákra</translation>
    </message>
    <message>
        <source>Čas na ťah: dvojnásobný</source>
        <translation>Lépésidő: kétszeres</translation>
    </message>
    <message>
        <source>Čas na ťah: bez časového limitu</source>
        <translation>Lépésidő: korlát nélkül</translation>
    </message>
    <message>
        <source>Čas na ťah: podľa obtiažnosti</source>
        <translation>Lépésidő: a nehézség szerint</translation>
    </message>
    <message>
        <source>Počítač si pamätá karty</source>
        <translation>A gép emlékszik a kártyákra</translation>
    </message>
    <message>
        <source>Pozretie kariet: podľa obtiažnosti</source>
        <translation>Kártyák megtekintése: a nehézség szerint</translation>
    </message>
    <message>
        <source>Pozretie kariet: dvojnásobne</source>
        <translation>Kártyák megtekintése: kétszer olyan hosszan</translation>
    </message>
    <message>
        <source>Pozretie kariet: kým hráč neklikne</source>
        <translation>Kártyák megtekintése: amíg a játékos nem kattint</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené dvojnásobne dlho</source>
        <translation>A pár nélküli kártyák kétszer olyan sokáig maradnak felfordítva</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené, kým hráč neklikne alebo nestlačí kláves</source>
        <translation>A pár nélküli kártyák felfordítva maradnak, amíg a játékos nem kattint vagy nem nyom le egy billentyűt</translation>
    </message>
    <message>
        <source>Karty bez páru ostanú otočené podľa obtiažnosti</source>
        <translation>A pár nélküli kártyák a nehézség szerint maradnak felfordítva</translation>
    </message>
    <message>
        <source>Obrázok a slovo je zapnuté: jedna karta z páru ukáže obrázok, druhá jeho meno</source>
        <translation>A Kép és szó be van kapcsolva: a pár egyik kártyája a képet, a másik a nevét mutatja</translation>
    </message>
    <message>
        <source>Obrázok a slovo</source>
        <translation>Kép és szó</translation>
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
        <translation>Gép memóriával</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Gép</translation>
    </message>
    <message>
        <source>Remíza</source>
        <translation>Döntetlen</translation>
    </message>
    <message>
        <source>Výhra</source>
        <translation>Győzelem</translation>
    </message>
    <message>
        <source>Vyhral Hráč 1</source>
        <translation>Az 1. játékos nyert</translation>
    </message>
    <message>
        <source>Vyhral Hráč 2</source>
        <translation>A 2. játékos nyert</translation>
    </message>
    <message>
        <source>najlepší čas</source>
        <translation>legjobb idő</translation>
    </message>
    <message>
        <source>najmenej ťahov</source>
        <translation>legkevesebb lépés</translation>
    </message>
    <message>
        <source>d. M. yyyy H:mm</source>
        <translation>yyyy. MM. dd. H:mm</translation>
    </message>
    <message>
        <source>Dvaja hráči</source>
        <translation>Két játékos</translation>
    </message>
    <message>
        <source>Proti počítaču s pamäťou</source>
        <translation>Memóriás gép ellen</translation>
    </message>
    <message>
        <source>Proti počítaču</source>
        <translation>Gép ellen</translation>
    </message>
    <message>
        <source>– (nahratá)</source>
        <translation>– (betöltött)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> mp</translation>
    </message>
    <message>
        <source>Pexeso – výsledky</source>
        <translation>Pexeso – eredmények</translation>
    </message>
    <message>
        <source>Načítavam…</source>
        <translation>Betöltés…</translation>
    </message>
    <message>
        <source>Výsledky zapísala novšia verzia hry. Táto ich len ukazuje a nové k nim nepridá.</source>
        <translation>Az eredményeket a játék újabb változata írta. Ez csak megmutatja őket, újakat nem ad hozzá.</translation>
    </message>
    <message>
        <source>Súper</source>
        <translation>Ellenfél</translation>
    </message>
    <message>
        <source>Úroveň</source>
        <translation>Szint</translation>
    </message>
    <message>
        <source>Veľkosť</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Hry</source>
        <translation>Játékok</translation>
    </message>
    <message>
        <source>Výhry</source>
        <translation>Győzelmek</translation>
    </message>
    <message>
        <source>Remízy</source>
        <translation>Döntetlenek</translation>
    </message>
    <message>
        <source>Prehry</source>
        <translation>Vereségek</translation>
    </message>
    <message>
        <source>Najlepší čas</source>
        <translation>Legjobb idő</translation>
    </message>
    <message>
        <source>Najmenej ťahov</source>
        <translation>Legkevesebb lépés</translation>
    </message>
    <message>
        <source>Výhry Hráča 1</source>
        <translation>Az 1. játékos győzelmei</translation>
    </message>
    <message>
        <source>Výhry Hráča 2</source>
        <translation>A 2. játékos győzelmei</translation>
    </message>
    <message>
        <source>Posledné hry</source>
        <translation>Legutóbbi játékok</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Hra</source>
        <translation>Játék</translation>
    </message>
    <message>
        <source>Karty</source>
        <translation>Kártyák</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Állás</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Ťahy</source>
        <translation>Lépések</translation>
    </message>
    <message>
        <source>Rekord</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Vymazať výsledky</source>
        <translation>Eredmények törlése</translation>
    </message>
    <message>
        <source>Výsledky sa nepodarilo vymazať.</source>
        <translation>Az eredményeket nem sikerült törölni.</translation>
    </message>
    <message>
        <source> (nový rekord)</source>
        <translation> (új rekord)</translation>
    </message>
    <message>
        <source>Vymazať všetky výsledky? Vymazané sa nedajú vrátiť.</source>
        <translation>Törli az összes eredményt? A törölteket nem lehet visszahozni.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Nechať</source>
        <translation>Megtartás</translation>
    </message>
    <message>
        <source>Obrázok a slovo</source>
        <translation>Kép és szó</translation>
    </message>
    <message>
        <source>Obrázky</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Páry</source>
        <translation>Párok</translation>
    </message>
</context>
<context>
    <name>Texty</name>
    <message>
        <source>Ľahká</source>
        <translation>Könnyű</translation>
    </message>
    <message>
        <source>Stredná</source>
        <translation>Közepes</translation>
    </message>
    <message>
        <source>Ťažká</source>
        <translation>Nehéz</translation>
    </message>
</context>
<context>
    <name>Udalosti</name>
    <message>
        <source>Hráč 1</source>
        <translation>1. játékos</translation>
    </message>
    <message>
        <source>Hráč 2</source>
        <translation>2. játékos</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Gép</translation>
    </message>
    <message>
        <source>nájdená</source>
        <translation>megtalálva</translation>
    </message>
    <message>
        <source>rubom hore</source>
        <translation>képpel lefelé</translation>
    </message>
    <message>
        <source>nápis %1</source>
        <translation>felirat: %1</translation>
    </message>
</context>
<context>
    <name>VlastnaSada</name>
    <message>
        <source>Obrázok „%1“ sa nedá prečítať: nie je to obrázok, ktorý hra pozná, alebo je poškodený. Karty sa nezmenili.</source>
        <translation>A(z) „%1” kép nem olvasható: a játék nem ismeri ezt a képformátumot, vagy a kép sérült. A kártyák nem változtak.</translation>
    </message>
    <message>
        <source>Obrázok „%1“ je príliš veľký: hra vezme fotky do 64 MB a do 150 megapixelov (fotky vo formáte JPEG s postupným načítaním do 32, ostatné formáty okrem JPEG do 30 megapixelov, so 16 bitmi na farbu do 25). Karty sa nezmenili.</source>
        <translation>A(z) „%1” kép túl nagy: a játék legfeljebb 64 MB-os és 150 megapixeles fotókat fogad el (progresszív JPEG esetén 32, a JPEG-en kívüli formátumoknál 30, színenként 16 bittel 25 megapixelt). A kártyák nem változtak.</translation>
    </message>
    <message>
        <source>Obrázok „%1“ je príliš veľký alebo poškodený: jeho čítanie by vzalo viac pamäti alebo času, než hra dá jednej fotke. Karty sa nezmenili.</source>
        <translation>A(z) „%1” kép túl nagy vagy sérült: a beolvasása több memóriát vagy időt venne igénybe, mint amennyit a játék egy fotónak ad. A kártyák nem változtak.</translation>
    </message>
    <message>
        <source>Fotky sa nedajú čítať: chýba program „%1“ (%2). Karty sa nezmenili.</source>
        <translation>A fotók nem olvashatók: hiányzik a(z) „%1” program (%2). A kártyák nem változtak.</translation>
    </message>
    <message>
        <source>Vlastné karty sa nedajú zapísať do priečinka „%1“ (%2). Karty sa nezmenili.</source>
        <translation>A saját kártyák nem írhatók a(z) „%1” mappába (%2). A kártyák nem változtak.</translation>
    </message>
    <message>
        <source>Systém nepozná priečinok pre údaje hráča. Karty sa nezmenili.</source>
        <translation>A rendszer nem ismeri a játékos adatmappáját. A kártyák nem változtak.</translation>
    </message>
    <message>
        <source>Zrušené. Karty sa nezmenili.</source>
        <translation>Megszakítva. A kártyák nem változtak.</translation>
    </message>
    <message>
        <source>Vlastné karty práve zapisuje iná spustená hra. Skúste to o chvíľu znova. Karty sa nezmenili.</source>
        <translation>A saját kártyákat éppen egy másik futó játék írja. Próbálja újra egy kicsit később. A kártyák nem változtak.</translation>
    </message>
</context>
<context>
    <name>Vysledky</name>
    <message>
        <source>najlepší čas %1 s</source>
        <translation>legjobb idő: %1 mp</translation>
    </message>
    <message>
        <source>najmenej ťahov %1</source>
        <translation>legkevesebb lépés: %1</translation>
    </message>
    <message>
        <source>Nový rekord, %1, %2: %3.</source>
        <translation>Új rekord, %1, %2: %3.</translation>
    </message>
    <message>
        <source> a </source>
        <translation> és </translation>
    </message>
</context>
<context>
    <name>rtl</name>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>A(z) „%1” fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Az útvonal nem található</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>A fájl nem található</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>A lemez megtelt</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Túl sok megnyitott fájl</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Elfogyott a memória</translation>
    </message>
    <message>
        <source>Disk write error</source>
        <translation>Lemezírási hiba</translation>
    </message>
    <message>
        <source>Disk read error</source>
        <translation>Lemezolvasási hiba</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an invalid integer</source>
        <translation>„%1” nem érvényes egész szám</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid boolean.</source>
        <translation>„%1” nem érvényes logikai érték.</translation>
    </message>
</context>
</TS>
