// Numbers read from text and written as text.
#include "files/NumberText.h"

#include <QTest>

#include <cmath>
#include <limits>

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void wholeTextIsNumber_data();
    void wholeTextIsNumber();
    void roundsTiesToEvenAndClamps_data();
    void roundsTiesToEvenAndClamps();
    void floatShortForm_data();
    void floatShortForm();
    void doubleShortForm_data();
    void doubleShortForm();
    void readsPointWhateverTheLocale();
};

// ToNumber skips leading blanks, reads the longest number at the start and ignores the rest. Text
// with no digits gives 0.
void NumberTextTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "180" << 180.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("leading blanks") << "   42" << 42.0;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("negative") << "-7.25 seconds" << -7.25;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("exponent") << "1.5e2x" << 150.0;
    // An exponent counts only when digits follow the e, so "4e" reads as 4.
    QTest::newRow("incomplete exponent") << "4e" << 4.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("second number ignored") << "1 2" << 1.0;
}

void NumberTextTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ToNumber(text), expected);
}

// IsNumber needs the whole text, apart from blanks around it, to be one number. "3." passes, but
// "." and empty or blank text do not.
void NumberTextTest::wholeTextIsNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("integer") << "5" << true;
    QTest::newRow("blanks around") << " 5 " << true;
    QTest::newRow("fraction") << "20.5" << true;
    QTest::newRow("negative") << "-3" << true;
    QTest::newRow("exponent") << "1e3" << true;
    QTest::newRow("trailing point") << "3." << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("trailing letter") << "7x" << false;
    QTest::newRow("two numbers") << "1 2" << false;
    QTest::newRow("word") << "five" << false;
    QTest::newRow("point alone") << "." << false;
}

void NumberTextTest::wholeTextIsNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(IsNumber(text), expected);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Results clamp to
// -32768..32767, infinity gives the top and NaN gives 0.
void NumberTextTest::roundsTiesToEvenAndClamps_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5 down") << 2.5 << 2;
    QTest::newRow("3.5 up") << 3.5 << 4;
    QTest::newRow("20.5 down") << 20.5 << 20;
    QTest::newRow("20.6 up") << 20.6 << 21;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-0.4") << -0.4 << 0;
    QTest::newRow("top") << 32767.4 << 32767;
    QTest::newRow("above top") << 1e10 << 32767;
    QTest::newRow("below bottom") << -1e10 << -32768;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 32767;
    QTest::newRow("not a number") << std::nan("") << 0;
}

void NumberTextTest::roundsTiesToEvenAndClamps()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // The cast to int matches the int column, since QCOMPARE needs both sides of one type.
    QCOMPARE(int(RoundToInt16(value)), expected);
}

// Up to seven significant digits print plainly with no trailing zeros. Eight or more switch to E
// notation rounded to seven digits, so 12345678 prints as 1.234568E+07.
void NumberTextTest::floatShortForm_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half") << 1.5f << "1.5";
    QTest::newRow("negative whole") << -3.0f << "-3";
    QTest::newRow("twentieth") << 0.05f << "0.05";
    // The sum is built in float arithmetic and must still print as 2.45.
    QTest::newRow("float sum") << (3.0f + -1.0f + 0.45f) << "2.45";
    QTest::newRow("zero") << 0.0f << "0";
    // Negative zero prints with no sign.
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("seven digits") << 1234567.0f << "1234567";
    QTest::newRow("eight digits") << 12345678.0f << "1.234568E+07";
    QTest::newRow("thousand times banked") << (0.47f * 1000.0f) << "470";
}

void NumberTextTest::floatShortForm()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(FloatText(value), expected);
}

void NumberTextTest::doubleShortForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12.5 - 10") << 12.5 - 10 << "2.5";
    QTest::newRow("5 - 10") << 5.0 - 10 << "-5";
    // Doubles are cut to fifteen significant digits, so 0.1 + 0.2, which is not exactly 0.3,
    // prints as 0.3. A fifteen-digit whole number still prints in full.
    QTest::newRow("fifteen digits") << 0.1 + 0.2 << "0.3";
    QTest::newRow("large whole") << 123456789012345.0 << "123456789012345";
}

void NumberTextTest::doubleShortForm()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(DoubleText(value), expected);
}

void NumberTextTest::readsPointWhateverTheLocale()
{
    // The program runs under the user's locale; numbers still use a point.
    setlocale(LC_ALL, "de_DE.UTF-8");
    // The German locale writes a comma as the decimal mark, but both reading and writing must keep
    // the point.
    QCOMPARE(ToNumber(QStringLiteral("2.5")), 2.5);
    QCOMPARE(FloatText(2.5f), QStringLiteral("2.5"));
    // Switches back to the C locale so that later tests in this process run as before.
    setlocale(LC_ALL, "C");
}

// The appless main builds no QApplication, because these functions need no widgets.
QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
