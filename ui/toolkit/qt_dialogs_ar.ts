<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
  The program's own Arabic for Qt's dialogs, loaded over Debian's translation
  of Qt (qtbase_ar): the texts it leaves in English, the titles the program
  gives Qt's dialogs, and the units it writes with Latin letters.
-->
<TS version="2.1" language="ar">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>قرص</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>الطباعة إلى ملف</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Page Setup</source>
        <translation>إعداد الصفحة</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>خصائص الطابعة</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>اكتب أرقام الصفحات أو مجالاتها مفصولة بفواصل، والمجال رقمان بينهما شرطة، فمثلًا 3,5-7,9 يطبع الصفحات 3 و5 و6 و7 و9.</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>على وجه واحد</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>التجليد من الحافة الطويلة</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>التجليد من الحافة القصيرة</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Advanced</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>بعض الخيارات يتعارض بعضها مع بعض، فأصلحها.</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Banner Pages</source>
        <translation>الصفحات الفاصلة</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Pica (P̸)</source>
        <translation>بيكا (بيكا)</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>بيكا</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>ديدوت (ديدوت)</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ديدوت</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>سيسرو (سيسرو)</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>سيسرو</translation>
    </message>
</context>
</TS>
