#pragma once

namespace stillpeak::desktop {

// Every kind of control and shape on one screen.
inline constexpr const char* kGallery = R"xml(
<column name="Root" fill="ground" size="26" color="text" pad="12 16" gap="12">
  <use template="title" title="控件一览"/>
  <row h="68" gap="4">
    <repeat each="A:关卡,B:副本,C:BOSS,D:秘境" as="id:label">
      <button name="Tab{id}" style="tab" text="{label}" selected-when="Mark{id}"/>
    </repeat>
  </row>
  <node name="MarkA" float="true" passive="true"/>
  <repeat each="B,C,D" as="id"><node name="Mark{id}" active="false"/></repeat>
  <node h="340" clip="true">
    <image picture="UI/Scene/Night" fit="cover"/>
    <node name="Holder" w="260" h="330"/>
    <image name="Icon" picture="UI/Emblem/Gem" left="20" top="20" w="96" h="96"/>
    <image picture="UI/Emblem/Gem" tint="#ffffff60" right="20" top="20" w="96" h="96"/>
    <column style="glass" left="12" bottom="12" w="220">
      <text style="caption" text="Lv.86 云无心"/>
      <node style="trough"><bar name="Health" amount="0.8"/><text style="figure" text="41200/50240"/></node>
    </column>
  </node>
  <row gap="12">
    <input name="Account" w="*" placeholder="账号"/>
    <input name="Password" w="*" placeholder="密码" password="true"/>
  </row>
  <row gap="20">
    <toggle name="Switch"/>
    <toggle/>
    <slider name="Slider" w="*" min="0" max="100" value="20"/>
  </row>
  <scroll name="Log" style="card">
    <repeat count="40" as="i">
      <text name="Row{i}" text="[{i}]你使用&lt;color=orange>破空剑法&lt;/color>造成了&lt;color=red>&lt;size=32>8420&lt;/size>&lt;/color>点伤害 ☃"/>
    </repeat>
  </scroll>
  <row style="actions">
    <button name="Plain" w="*" h="*" text="背包"/>
    <button name="Disabled" w="*" h="*" text="挂机" enabled="false"/>
    <button name="Danger" w="*" h="*" text="退出" style="danger"/>
    <button name="Primary" w="*" h="*" text="下一关" style="primary"/>
  </row>
  <use template="dialog" name="Dialog" title="提示"><text style="centred" text="确定要继续吗？"/></use>
</column>
)xml";

}  // namespace stillpeak::desktop
