/*
 * Holds the whole set of 113 outfit entries as by-value members and exposes them in two ways.
 * Fields hands each entry to a visitor under its text name, which is how the record templates
 * write, read and range-check a catalog, while Entries gives the same objects as an array for
 * loops. NewGame supplies a catalog that a load can use as its baseline, with the stored values
 * read over it. The member list, Fields and kCount have to agree with each other.
 */
#pragma once
#include <array>
#include <string>

#include "data/OutfitData.h"

namespace lumora {

// The outfit catalog with ownership: fields o1 to o113, numbered in the alphabetical order of
// the outfits' path names.
struct Outfits {
    // Having this member is what satisfies the SaveRecord concept, so WriteValue and ReadValue
    // walk Fields instead of treating the type as a plain value. from_json also uses the text as
    // the root of its problem paths, as in Outfits.o57.
    static constexpr const char* kRecordName = "Outfits";
    // Sizes the arrays of both Entries overloads, so it has to equal the number of the last field,
    // o113.
    static constexpr int kCount = 113;

    // The number is also the JSON key, and reading matches by key alone. Inserting an outfit in
    // the middle of the order shifts the later ones, so an entry stored as o57 would then be read
    // into whichever outfit has that number now.
    OutfitData o1;
    OutfitData o2;
    OutfitData o3;
    OutfitData o4;
    OutfitData o5;
    OutfitData o6;
    OutfitData o7;
    OutfitData o8;
    OutfitData o9;
    OutfitData o10;
    OutfitData o11;
    OutfitData o12;
    OutfitData o13;
    OutfitData o14;
    OutfitData o15;
    OutfitData o16;
    OutfitData o17;
    OutfitData o18;
    OutfitData o19;
    OutfitData o20;
    OutfitData o21;
    OutfitData o22;
    OutfitData o23;
    OutfitData o24;
    OutfitData o25;
    OutfitData o26;
    OutfitData o27;
    OutfitData o28;
    OutfitData o29;
    OutfitData o30;
    OutfitData o31;
    OutfitData o32;
    OutfitData o33;
    OutfitData o34;
    OutfitData o35;
    OutfitData o36;
    OutfitData o37;
    OutfitData o38;
    OutfitData o39;
    OutfitData o40;
    OutfitData o41;
    OutfitData o42;
    OutfitData o43;
    OutfitData o44;
    OutfitData o45;
    OutfitData o46;
    OutfitData o47;
    OutfitData o48;
    OutfitData o49;
    OutfitData o50;
    OutfitData o51;
    OutfitData o52;
    OutfitData o53;
    OutfitData o54;
    OutfitData o55;
    OutfitData o56;
    OutfitData o57;
    OutfitData o58;
    OutfitData o59;
    OutfitData o60;
    OutfitData o61;
    OutfitData o62;
    OutfitData o63;
    OutfitData o64;
    OutfitData o65;
    OutfitData o66;
    OutfitData o67;
    OutfitData o68;
    OutfitData o69;
    OutfitData o70;
    OutfitData o71;
    OutfitData o72;
    OutfitData o73;
    OutfitData o74;
    OutfitData o75;
    OutfitData o76;
    OutfitData o77;
    OutfitData o78;
    OutfitData o79;
    OutfitData o80;
    OutfitData o81;
    OutfitData o82;
    OutfitData o83;
    OutfitData o84;
    OutfitData o85;
    OutfitData o86;
    OutfitData o87;
    OutfitData o88;
    OutfitData o89;
    OutfitData o90;
    OutfitData o91;
    OutfitData o92;
    OutfitData o93;
    OutfitData o94;
    OutfitData o95;
    OutfitData o96;
    OutfitData o97;
    OutfitData o98;
    OutfitData o99;
    OutfitData o100;
    OutfitData o101;
    OutfitData o102;
    OutfitData o103;
    OutfitData o104;
    OutfitData o105;
    OutfitData o106;
    OutfitData o107;
    OutfitData o108;
    OutfitData o109;
    OutfitData o110;
    OutfitData o111;
    OutfitData o112;
    OutfitData o113;

    // The catalog of a new game: every outfit at its tier's prices, only the free ones owned.
    static Outfits NewGame();

    // The entries o1 ... o113 in that order (the catalog's own objects).
    std::array<OutfitData*, kCount> Entries();
    // The pointers refer into this object, so they are valid only as long as it lives.
    std::array<const OutfitData*, kCount> Entries() const;

    // The first entry whose pathName equals `pathName`, or nullptr.
    OutfitData* FindByPath(const std::string& pathName);

    // Self is deduced as const for the writer and the range checker and as non-const for the
    // reader, so one list serves all three. The visitor is a non-const reference because it may
    // carry state, as RecordFieldReader does with its position in the JSON object.
    template <typename Self, typename V>
    static void Fields(Self& s, V& v) {
        v("o1", s.o1);
        v("o2", s.o2);
        v("o3", s.o3);
        v("o4", s.o4);
        v("o5", s.o5);
        v("o6", s.o6);
        v("o7", s.o7);
        v("o8", s.o8);
        v("o9", s.o9);
        v("o10", s.o10);
        v("o11", s.o11);
        v("o12", s.o12);
        v("o13", s.o13);
        v("o14", s.o14);
        v("o15", s.o15);
        v("o16", s.o16);
        v("o17", s.o17);
        v("o18", s.o18);
        v("o19", s.o19);
        v("o20", s.o20);
        v("o21", s.o21);
        v("o22", s.o22);
        v("o23", s.o23);
        v("o24", s.o24);
        v("o25", s.o25);
        v("o26", s.o26);
        v("o27", s.o27);
        v("o28", s.o28);
        v("o29", s.o29);
        v("o30", s.o30);
        v("o31", s.o31);
        v("o32", s.o32);
        v("o33", s.o33);
        v("o34", s.o34);
        v("o35", s.o35);
        v("o36", s.o36);
        v("o37", s.o37);
        v("o38", s.o38);
        v("o39", s.o39);
        v("o40", s.o40);
        v("o41", s.o41);
        v("o42", s.o42);
        v("o43", s.o43);
        v("o44", s.o44);
        v("o45", s.o45);
        v("o46", s.o46);
        v("o47", s.o47);
        v("o48", s.o48);
        v("o49", s.o49);
        v("o50", s.o50);
        v("o51", s.o51);
        v("o52", s.o52);
        v("o53", s.o53);
        v("o54", s.o54);
        v("o55", s.o55);
        v("o56", s.o56);
        // If a stored object lacks o57, the reader sees o58 next in line, searches the whole
        // object, reports the field as missing and keeps the default. Its position stays on o58,
        // so the following call matches at once.
        v("o57", s.o57);
        v("o58", s.o58);
        v("o59", s.o59);
        v("o60", s.o60);
        v("o61", s.o61);
        v("o62", s.o62);
        v("o63", s.o63);
        v("o64", s.o64);
        v("o65", s.o65);
        v("o66", s.o66);
        v("o67", s.o67);
        v("o68", s.o68);
        v("o69", s.o69);
        v("o70", s.o70);
        v("o71", s.o71);
        v("o72", s.o72);
        v("o73", s.o73);
        v("o74", s.o74);
        v("o75", s.o75);
        v("o76", s.o76);
        v("o77", s.o77);
        v("o78", s.o78);
        v("o79", s.o79);
        v("o80", s.o80);
        v("o81", s.o81);
        v("o82", s.o82);
        v("o83", s.o83);
        v("o84", s.o84);
        v("o85", s.o85);
        v("o86", s.o86);
        v("o87", s.o87);
        v("o88", s.o88);
        v("o89", s.o89);
        v("o90", s.o90);
        v("o91", s.o91);
        v("o92", s.o92);
        v("o93", s.o93);
        v("o94", s.o94);
        v("o95", s.o95);
        v("o96", s.o96);
        v("o97", s.o97);
        v("o98", s.o98);
        v("o99", s.o99);
        v("o100", s.o100);
        v("o101", s.o101);
        v("o102", s.o102);
        v("o103", s.o103);
        v("o104", s.o104);
        v("o105", s.o105);
        v("o106", s.o106);
        v("o107", s.o107);
        v("o108", s.o108);
        v("o109", s.o109);
        v("o110", s.o110);
        v("o111", s.o111);
        v("o112", s.o112);
        v("o113", s.o113);
    }

    // Compares the members directly, not through Fields, so a member left out of Fields would
    // still count here although it is not saved.
    friend bool operator==(const Outfits&, const Outfits&) = default;
};

}  // namespace lumora
