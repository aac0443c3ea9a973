#pragma once
#include <array>
#include <string>

#include "data/WeaponData.h"

namespace lumora {

// The weapon catalog with ownership. Numbers group the weapons by hero, alphabetically by path
// name within a hero: w1-w23 the archer's, w24-w47 the axeman's, w49-w86 the warrior's. There is
// no w51, w55, w58, w74 or w82; w48 exists but stays empty. 80 weapons in 81 fields.
struct Weapons {
    static constexpr const char* kRecordName = "Weapons";
    static constexpr int kCount = 80;

    WeaponData w1;
    WeaponData w2;
    WeaponData w3;
    WeaponData w4;
    WeaponData w5;
    WeaponData w6;
    WeaponData w7;
    WeaponData w8;
    WeaponData w9;
    WeaponData w10;
    WeaponData w11;
    WeaponData w12;
    WeaponData w13;
    WeaponData w14;
    WeaponData w15;
    WeaponData w16;
    WeaponData w17;
    WeaponData w18;
    WeaponData w19;
    WeaponData w20;
    WeaponData w21;
    WeaponData w22;
    WeaponData w23;
    WeaponData w24;
    WeaponData w25;
    WeaponData w26;
    WeaponData w27;
    WeaponData w28;
    WeaponData w29;
    WeaponData w30;
    WeaponData w31;
    WeaponData w32;
    WeaponData w33;
    WeaponData w34;
    WeaponData w35;
    WeaponData w36;
    WeaponData w37;
    WeaponData w38;
    WeaponData w39;
    WeaponData w40;
    WeaponData w41;
    WeaponData w42;
    WeaponData w43;
    WeaponData w44;
    WeaponData w45;
    WeaponData w46;
    WeaponData w47;
    WeaponData w48;  // never filled by the catalog; kept so the record keeps its shape
    WeaponData w49;
    WeaponData w50;
    WeaponData w52;
    WeaponData w53;
    WeaponData w54;
    WeaponData w56;
    WeaponData w57;
    WeaponData w59;
    WeaponData w60;
    WeaponData w61;
    WeaponData w62;
    WeaponData w63;
    WeaponData w64;
    WeaponData w65;
    WeaponData w66;
    WeaponData w67;
    WeaponData w68;
    WeaponData w69;
    WeaponData w70;
    WeaponData w71;
    WeaponData w72;
    WeaponData w73;
    WeaponData w75;
    WeaponData w76;
    WeaponData w77;
    WeaponData w78;
    WeaponData w79;
    WeaponData w80;
    WeaponData w81;
    WeaponData w83;
    WeaponData w84;
    WeaponData w85;
    WeaponData w86;

    // The catalog of a new game: only the three starting weapons owned.
    static Weapons NewGame();

    // The 80 filled entries in field order (w1-w47, then w49-w86; never w48), the catalog's own
    // objects.
    std::array<WeaponData*, kCount> Entries();
    std::array<const WeaponData*, kCount> Entries() const;

    // The first filled entry whose pathName equals `pathName`, or nullptr.
    WeaponData* FindByPath(const std::string& pathName);

    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("w1", s.w1);
        v("w2", s.w2);
        v("w3", s.w3);
        v("w4", s.w4);
        v("w5", s.w5);
        v("w6", s.w6);
        v("w7", s.w7);
        v("w8", s.w8);
        v("w9", s.w9);
        v("w10", s.w10);
        v("w11", s.w11);
        v("w12", s.w12);
        v("w13", s.w13);
        v("w14", s.w14);
        v("w15", s.w15);
        v("w16", s.w16);
        v("w17", s.w17);
        v("w18", s.w18);
        v("w19", s.w19);
        v("w20", s.w20);
        v("w21", s.w21);
        v("w22", s.w22);
        v("w23", s.w23);
        v("w24", s.w24);
        v("w25", s.w25);
        v("w26", s.w26);
        v("w27", s.w27);
        v("w28", s.w28);
        v("w29", s.w29);
        v("w30", s.w30);
        v("w31", s.w31);
        v("w32", s.w32);
        v("w33", s.w33);
        v("w34", s.w34);
        v("w35", s.w35);
        v("w36", s.w36);
        v("w37", s.w37);
        v("w38", s.w38);
        v("w39", s.w39);
        v("w40", s.w40);
        v("w41", s.w41);
        v("w42", s.w42);
        v("w43", s.w43);
        v("w44", s.w44);
        v("w45", s.w45);
        v("w46", s.w46);
        v("w47", s.w47);
        v("w48", s.w48);
        v("w49", s.w49);
        v("w50", s.w50);
        v("w52", s.w52);
        v("w53", s.w53);
        v("w54", s.w54);
        v("w56", s.w56);
        v("w57", s.w57);
        v("w59", s.w59);
        v("w60", s.w60);
        v("w61", s.w61);
        v("w62", s.w62);
        v("w63", s.w63);
        v("w64", s.w64);
        v("w65", s.w65);
        v("w66", s.w66);
        v("w67", s.w67);
        v("w68", s.w68);
        v("w69", s.w69);
        v("w70", s.w70);
        v("w71", s.w71);
        v("w72", s.w72);
        v("w73", s.w73);
        v("w75", s.w75);
        v("w76", s.w76);
        v("w77", s.w77);
        v("w78", s.w78);
        v("w79", s.w79);
        v("w80", s.w80);
        v("w81", s.w81);
        v("w83", s.w83);
        v("w84", s.w84);
        v("w85", s.w85);
        v("w86", s.w86);
    }

    friend bool operator==(const Weapons&, const Weapons&) = default;
};

}  // namespace lumora
