#include "layouts/QuiloExDef.h"

namespace quilo {

// The built-in layout "Quilo". Every text is written as character references so that each
// code unit can be read off directly; element order is the one the layout editor writes.
const char QuiloExDef[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<Layout>
  <Data>
    <Name>Quilo</Name>
    <Developer>The Quilo developers</Developer>
    <Lang>Bangla</Lang>
    <Options>true</Options>
    <Language>Bangla (Bangladesh)</Language>
    <Encoding>Unicode</Encoding>
  </Data>
  <Shortcut>
    <Ctrl>true</Ctrl>
    <Shift>false</Shift>
    <Alt>true</Alt>
    <keyCode>66</keyCode>
  </Shortcut>
  <KeyData>
    <Key Value="0"><Normal>&#x09E6;</Normal><Shift>&#x0029;</Shift></Key>
    <Key Value="1"><Normal>&#x09E7;</Normal><Shift>&#x0021;</Shift></Key>
    <Key Value="2"><Normal>&#x09E8;</Normal><Shift>&#x09E5;</Shift></Key>
    <Key Value="3"><Normal>&#x09E9;</Normal><Shift>&#x0023;</Shift></Key>
    <Key Value="4"><Normal>&#x09EA;</Normal><Shift>&#x09F3;</Shift></Key>
    <Key Value="5"><Normal>&#x09EB;</Normal><Shift>&#x0025;</Shift></Key>
    <Key Value="6"><Normal>&#x09EC;</Normal><Shift>&#x0981;</Shift></Key>
    <Key Value="7"><Normal>&#x09ED;</Normal><Shift>&#x0026;</Shift></Key>
    <Key Value="8"><Normal>&#x09EE;</Normal><Shift>&#x002A;</Shift></Key>
    <Key Value="9"><Normal>&#x09EF;</Normal><Shift>&#x0028;</Shift></Key>
    <Key Value="A" Normal_Option="CharEx1" Shift_Option="CharEx1"><Normal>&#x09CD;&#x09B0;</Normal><Shift>&#x09CD;&#x09AF;</Shift></Key>
    <Key Value="B"><Normal>&#x09AE;</Normal><Shift>&#x09B6;</Shift></Key>
    <Key Value="C" Normal_Option="Pending" Shift_Option="Pending"><Normal>&#x09C7;</Normal><Shift>&#x09C8;</Shift></Key>
    <Key Value="COMMA"><Normal>&#x002C;</Normal><Shift>&#x003C;</Shift></Key>
    <Key Value="D"><Normal>&#x09C1;</Normal><Shift>&#x09C2;</Shift></Key>
    <Key Value="E"><Normal>&#x09A1;</Normal><Shift>&#x09A2;</Shift></Key>
    <Key Value="F"><Normal>&#x09BE;</Normal><Shift>&#x0985;</Shift></Key>
    <Key Value="G" Normal_Option="CharEx2"><Normal>&#x09CD;</Normal><Shift>&#x0964;</Shift></Key>
    <Key Value="H"><Normal>&#x09AC;</Normal><Shift>&#x09AD;</Shift></Key>
    <Key Value="I"><Normal>&#x09B9;</Normal><Shift>&#x099E;</Shift></Key>
    <Key Value="J"><Normal>&#x09A4;</Normal><Shift>&#x09A5;</Shift></Key>
    <Key Value="K"><Normal>&#x0995;</Normal><Shift>&#x0996;</Shift></Key>
    <Key Value="L"><Normal>&#x09A6;</Normal><Shift>&#x09A7;</Shift></Key>
    <Key Value="M"><Normal>&#x09A8;</Normal><Shift>&#x09A3;</Shift></Key>
    <Key Value="MINUS"><Normal>&#x002D;</Normal><Shift>&#x005F;</Shift></Key>
    <Key Value="N"><Normal>&#x09B8;</Normal><Shift>&#x09B7;</Shift></Key>
    <Key Value="O"><Normal>&#x0997;</Normal><Shift>&#x0998;</Shift></Key>
    <Key Value="SEMICOLON"><Normal>&#x003B;</Normal><Shift>&#x003A;</Shift></Key>
    <Key Value="SLASH"><Normal>&#x002F;</Normal><Shift>&#x003F;</Shift></Key>
    <Key Value="TILDE"><Normal>&#x200C;&#x2018;</Normal><Shift>&#x201C;&#x200D;</Shift></Key>
    <Key Value="LBRACKET"><Normal>&#x005B;</Normal><Shift>&#x007B;</Shift></Key>
    <Key Value="BACKSLASH"><Normal>&#x09CE;</Normal><Shift>&#x0983;</Shift></Key>
    <Key Value="RBRACKET"><Normal>&#x005D;</Normal><Shift>&#x007D;</Shift></Key>
    <Key Value="APOSTROPHE"><Normal>&#x2019;</Normal><Shift>&#x201D;</Shift></Key>
    <Key Value="P"><Normal>&#x0999;</Normal><Shift>&#x0982;</Shift></Key>
    <Key Value="PERIOD"><Normal>&#x002E;</Normal><Shift>&#x003E;</Shift></Key>
    <Key Value="PLUS"><Normal>&#x003D;</Normal><Shift>&#x002B;</Shift></Key>
    <Key Value="Q"><Normal>&#x09DC;</Normal><Shift>&#x09DD;</Shift></Key>
    <Key Value="R"><Normal>&#x09AA;</Normal><Shift>&#x09AB;</Shift></Key>
    <Key Value="S" Normal_Option="Pending"><Normal>&#x09BF;</Normal><Shift>&#x09C0;</Shift></Key>
    <Key Value="T"><Normal>&#x099F;</Normal><Shift>&#x09A0;</Shift></Key>
    <Key Value="U"><Normal>&#x099C;</Normal><Shift>&#x099D;</Shift></Key>
    <Key Value="V" Normal_Option="ExChar"><Normal>&#x09B0;</Normal><Shift>&#x09B2;</Shift></Key>
    <Key Value="W"><Normal>&#x09AF;</Normal><Shift>&#x09DF;</Shift></Key>
    <Key Value="X"><Normal>&#x0993;</Normal><Shift>&#x09D7;</Shift></Key>
    <Key Value="Y"><Normal>&#x099A;</Normal><Shift>&#x099B;</Shift></Key>
    <Key Value="Z" Shift_Option="Left"><Normal>&#x09C3;</Normal><Shift>&#x09B0;&#x09CD;</Shift></Key>
  </KeyData>
  <Combinations>
    <Combination><Sequence>&#x0020;&#x2019;</Sequence><Output>&#x0020;&#x2018;</Output></Combination>
    <Combination><Sequence>&#x0020;&#x201D;</Sequence><Output>&#x0020;&#x201C;</Output></Combination>
    <Combination><Sequence>&#x0020;&#x09C1;</Sequence><Output>&#x0020;&#x200D;&#x09C1;</Output></Combination>
    <Combination><Sequence>&#x0020;&#x09C2;</Sequence><Output>&#x0020;&#x200D;&#x09C2;</Output></Combination>
    <Combination><Sequence>&#x0020;&#x09C3;</Sequence><Output>&#x0020;&#x200D;&#x09C3;</Output></Combination>
    <Combination><Sequence>&#x0981;&#x09BE;</Sequence><Output>&#x09BE;&#x0981;</Output></Combination>
    <Combination><Sequence>&#x0981;&#x09C1;</Sequence><Output>&#x09C1;&#x0981;</Output></Combination>
    <Combination><Sequence>&#x0981;&#x09C2;</Sequence><Output>&#x09C2;&#x0981;</Output></Combination>
    <Combination><Sequence>&#x0981;&#x09C3;</Sequence><Output>&#x09C3;&#x0981;</Output></Combination>
    <Combination><Sequence>&#x0985;&#x09BE;</Sequence><Output>&#x0986;</Output></Combination>
    <Combination><Sequence>&#x09B0;&#x200C;&#x09C7;&#x09CD;&#x09AF;</Sequence><Output>&#x09B0;&#x200C;&#x09CD;&#x09AF;&#x09C7;</Output></Combination>
    <Combination><Sequence>&#x09B0;&#x200C;&#x09C8;&#x09CD;&#x09AF;</Sequence><Output>&#x09B0;&#x200C;&#x09CD;&#x09AF;&#x09C8;</Output></Combination>
    <Combination><Sequence>&#x09B0;&#x200C;&#x09CD;&#x09AF;</Sequence><Output>&#x09B0;&#x200C;&#x09CD;&#x09AF;</Output></Combination>
    <Combination><Sequence>&#x09C1;&#x09CD;&#x09AF;</Sequence><Output>&#x09CD;&#x09AF;&#x09C1;</Output></Combination>
    <Combination><Sequence>&#x09C1;&#x09CD;&#x09B0;</Sequence><Output>&#x09CD;&#x09B0;&#x09C1;</Output></Combination>
    <Combination><Sequence>&#x09C2;&#x09CD;&#x09AF;</Sequence><Output>&#x09CD;&#x09AF;&#x09C2;</Output></Combination>
    <Combination><Sequence>&#x09C2;&#x09CD;&#x09B0;</Sequence><Output>&#x09CD;&#x09B0;&#x09C2;</Output></Combination>
    <Combination><Sequence>&#x09C3;&#x09CD;&#x09AF;</Sequence><Output>&#x09CD;&#x09AF;&#x09C3;</Output></Combination>
    <Combination><Sequence>&#x09C3;&#x09CD;&#x09B0;</Sequence><Output>&#x09CD;&#x09B0;&#x09C3;</Output></Combination>
    <Combination><Sequence>&#x09C7;&#x0981;&#x09BE;</Sequence><Output>&#x09CB;&#x0981;</Output></Combination>
    <Combination><Sequence>&#x09C7;&#x0981;&#x09D7;</Sequence><Output>&#x09CC;&#x0981;</Output></Combination>
    <Combination><Sequence>&#x09C7;&#x09BE;</Sequence><Output>&#x09CB;</Output></Combination>
    <Combination><Sequence>&#x09C7;&#x09CB;</Sequence><Output>&#x0020;&#x09CB;</Output></Combination>
    <Combination><Sequence>&#x09C7;&#x09CC;</Sequence><Output>&#x09CC;</Output></Combination>
    <Combination><Sequence>&#x09C7;&#x09D7;</Sequence><Output>&#x09CC;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09BE;</Sequence><Output>&#x0986;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09BF;</Sequence><Output>&#x0987;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09C0;</Sequence><Output>&#x0988;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09C1;</Sequence><Output>&#x0989;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09C2;</Sequence><Output>&#x098A;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09C3;</Sequence><Output>&#x098B;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09C7;</Sequence><Output>&#x098F;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09C8;</Sequence><Output>&#x0990;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09CD;</Sequence><Output>&#x09CD;&#x200C;</Output></Combination>
    <Combination><Sequence>&#x09CD;&#x09D7;</Sequence><Output>&#x0994;</Output></Combination>
  </Combinations>
</Layout>
)xml";

}  // namespace quilo
